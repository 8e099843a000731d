// Stands in for the photo gallery: a folder of PNG files in the data folder.
#pragma once

#include "platform/device/Gallery.h"

#include <filesystem>

namespace ff::host {

class FolderGallery final : public Gallery {
public:
    explicit FolderGallery(std::filesystem::path documentsFolder) : m_DocumentsFolder(std::move(documentsFolder)) {}

    std::optional<std::string> InsertImage(const Picture& picture, const std::string& title,
                                           const std::string& description) override;
    std::optional<std::string> SaveScreenshot(const Picture& picture) override;

private:
    std::filesystem::path m_DocumentsFolder;
};

} // namespace ff::host
