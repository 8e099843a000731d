// A thin owner of one SQLite connection. Statements are literals and values are always bound, never spliced in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace ff::host {

/// The file can't be opened, is damaged or locked, or the disk is full.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Row {
public:
    explicit Row(std::vector<std::string> columns) : m_Columns(std::move(columns)) {}

    /// NULL reads as the empty text, and what is no number as 0.
    const std::string& Text(std::size_t column) const { return m_Columns.at(column); }
    std::int64_t Int64(std::size_t column) const;
    /// Saturates.
    int Int(std::size_t column) const;

private:
    std::vector<std::string> m_Columns;
};

/// Every operation throws StoreError on failure.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Creates the file if it is missing.
    explicit Database(const std::filesystem::path& file);

    /// Several statements that take no values.
    void Script(const char* sql);
    /// Returns the number of rows changed.
    int Execute(const char* sql, Values values = {});
    std::vector<Row> Query(const char* sql, Values values = {});
    std::optional<Row> First(const char* sql, Values values = {});
    /// The first column of every row.
    std::vector<std::string> Column(const char* sql, Values values = {});

    /// Rows changed since the connection was opened.
    std::int64_t TotalChanges() const;
    /// Free on the disk that holds the file, for anybody who isn't root.
    std::uintmax_t FreeBytes() const;

private:
    friend class Transaction;
    void Check(int status) const;

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

/// Holds the write lock while it lives, and undoes everything unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_Database;
};

} // namespace ff::host
