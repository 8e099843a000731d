// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ff {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "foil-and-fame-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("can't make " + pattern);
        m_Path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        if (!m_IsKept)
            std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }
    /// Leaves the folder behind, for somebody to look at.
    void Keep() { m_IsKept = true; }

private:
    std::filesystem::path m_Path;
    bool m_IsKept = false;
};

} // namespace ff
