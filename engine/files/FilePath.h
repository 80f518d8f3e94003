#pragma once
// A normalised path and its parts. "/" and "\" both separate folders on input; the parts and the
// full path use "/", the form the system calls take. A path without drive that starts with a
// separator stays absolute: its first part (archive or directory) keeps the leading "/".
// A whole folder segment ending in ".zip" names a ZIP archive; the rest is the member.

#include <string>

constexpr char kPathSeparator = '/';

class cFilePath
{
public:
    cFilePath() = default;
    cFilePath(const char* path);
    cFilePath(const std::string& path);
    cFilePath(const cFilePath& other) = default;
    cFilePath& operator=(const cFilePath& other) = default;
    ~cFilePath() = default;

    // Expands a path variable, splits into the parts and composes the full path again.
    void Set(const char* path);
    void Assign(const std::string& path);
    void CopyFrom(const cFilePath& other);

    // Appends name with a separator, or without one when the name begins with "." (an
    // extension such as ".alpha") or the path already ends with a separator. The name is
    // taken literally: no path variable in it is expanded.
    cFilePath Join(const std::string& name) const;
    cFilePath Join(const char* name) const;
    // Appends a folder entry's name: always with a separator, so ".gitkeep" lands inside.
    cFilePath JoinChild(const std::string& name) const;

    bool IsEmpty() const { return m_fullPath.empty(); }
    const std::string& GetFullPath() const { return m_fullPath; }
    const std::string& GetDrive() const { return m_drive; }
    const std::string& GetZip() const { return m_zip; }
    const std::string& GetDir() const { return m_dir; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetExt() const { return m_ext; }

private:
    void AssignExpanded(const std::string& path, size_t keepBegin, size_t keepEnd);
    // Where the bytes kept as they are begin when this path is joined to.
    size_t KeptLength() const;

    std::string m_fullPath;
    std::string m_drive;
    std::string m_zip;
    std::string m_dir;
    std::string m_name;
    std::string m_ext;
};

// Splits after expanding a path variable (see ExpandPathVars).
void SplitPath(const std::string& path, std::string& drive, std::string& zip, std::string& dir,
               std::string& name, std::string& ext);
// Composes drive ":/" archive "/" directory "/" name "." extension, each only when non-empty.
const std::string& MakePath(std::string& path, const std::string& drive, const std::string& zip,
                            const std::string& dir, const std::string& name,
                            const std::string& ext);
// Appends "\" (the form the callers' Windows-style path strings use).
std::string AddTrailingBackslash(const std::string& text);
