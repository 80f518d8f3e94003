#pragma once
// A named texture shared by pointer: made from an image in memory (uploaded at once, read
// back when the device goes away) or from image files (loaded while it is wanted).

#include "engine/files/FilePath.h"
#include "engine/files/Image.h"

#include <cstdint>
#include <memory>
#include <string>

class cDeviceTexture;

namespace vgk
{

class cTexture
{
public:
    cTexture(const std::string& name, const cImage& image);
    cTexture(const std::string& name, const cFilePath& colorFile, const cFilePath& alphaFile);
    cTexture(const cTexture&) = delete;
    cTexture& operator=(const cTexture&) = delete;
    ~cTexture();

    // Uploads the held image; the image is dropped afterwards, also when the upload fails.
    bool OnCreateContext();
    // Removes the device texture, reading the pixels back first for a texture without a file.
    void OnDeleteContext();
    // New pixels (or none); the texture becomes an image texture.
    void SetImage(const cImage* image);
    // New files for the texture; it is unloaded and not wanted.
    void SetFiles(const cFilePath& colorFile, const cFilePath& alphaFile);
    // Loads or unloads a file texture to match its wanted flag; true when it did either.
    bool Apply();

    // The colour file's "name.ext".
    std::string GetFileName() const;
    // One line of the texture dump; bytes receives the device size of level 0.
    std::string Dump(uint64_t& bytes) const;

    const std::string& GetName() const { return m_name; }
    cDeviceTexture* GetDeviceTexture() const { return m_deviceTexture; }
    const cImage* GetImage() const { return m_image.get(); }
    const cFilePath& GetColorFile() const { return m_colorFile; }
    const cFilePath& GetAlphaFile() const { return m_alphaFile; }
    int32_t GetAddressMode() const { return m_addressMode; }
    // Also on the device texture, when there is one.
    void SetAddressMode(int32_t mode);
    bool IsWanted() const { return m_wanted; }
    void SetWanted(bool wanted)
    {
        if (wanted && !m_wanted)
            ++s_wantedMarks;
        m_wanted = wanted;
    }
    // Counts every wanted mark set, so that a screen sees a new want without walking them all.
    static uint32_t GetWantedMarks() { return s_wantedMarks; }
    // True at the first draw without pixels since the texture last had them, so such a draw
    // is reported once and not every frame.
    bool TakeMissingPixelsReport();

private:
    std::string m_name;
    cDeviceTexture* m_deviceTexture = nullptr;
    int32_t m_addressMode = 1;
    std::unique_ptr<cImage> m_image;
    cFilePath m_colorFile;
    cFilePath m_alphaFile;
    bool m_wanted = false;
    bool m_missingReported = false;
    static uint32_t s_wantedMarks;
};

} // namespace vgk
