#include "engine/files/FilePath.h"

#include "engine/files/PathVariables.h"

namespace
{
bool EndsWithZip(const std::string& text, size_t begin, size_t end)
{
    return end - begin >= 4 && text.compare(end - 4, 4, ".zip") == 0;
}

// Splits a path whose variable (if any) is already expanded; names taken from folder
// listings go through here so that a "{...}" in them stays literal. The bytes in
// [keepBegin, keepEnd) came from the system (a path variable's value, or a path already
// split): only the game's own separators around them are converted.
void SplitExpanded(std::string d, size_t keepBegin, size_t keepEnd, std::string& drive, std::string& zip,
                   std::string& dir, std::string& name, std::string& ext)
{
    drive.clear();
    zip.clear();
    dir.clear();
    name.clear();
    ext.clear();
    if ((keepEnd == 0 || keepBegin >= 2) && d.size() >= 2 && d[1] == ':')
    {
        drive = d.substr(0, 1);
        d.erase(0, 2);
        keepBegin = keepBegin >= 2 ? keepBegin - 2 : 0;
        keepEnd = keepEnd >= 2 ? keepEnd - 2 : 0;
    }

    std::string normal;
    normal.reserve(d.size());
    for (size_t i = 0; i < d.size(); ++i)
    {
        const char c = d[i];
        if (i >= keepBegin && i < keepEnd)
        {
            normal.push_back(c);
            continue;
        }
        const char s = (c == '\\') ? kPathSeparator : c;
        if (s == kPathSeparator && !normal.empty() && normal.back() == kPathSeparator)
            continue;
        normal.push_back(s);
    }
    bool absolute = false;
    if (!normal.empty() && normal[0] == kPathSeparator)
    {
        // After a drive the separator is implied; without one it makes the path absolute.
        absolute = drive.empty();
        normal.erase(0, 1);
    }

    const size_t lastSep = normal.rfind(kPathSeparator);
    if (lastSep == std::string::npos)
    {
        name = normal;
    }
    else
    {
        dir = normal.substr(0, lastSep);
        name = normal.substr(lastSep + 1);
    }
    // A trailing dot stays in the name: on this system "a." and "a" are different files.
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot + 1 < name.size())
    {
        ext = name.substr(dot + 1);
        name.erase(dot);
    }

    // Only a whole folder segment ending in ".zip" names an archive; the last one wins.
    size_t segmentEnd = dir.size();
    while (segmentEnd > 0)
    {
        const size_t sep = dir.rfind(kPathSeparator, segmentEnd - 1);
        const size_t segmentBegin = (sep == std::string::npos) ? 0 : sep + 1;
        if (EndsWithZip(dir, segmentBegin, segmentEnd))
        {
            zip = dir.substr(0, segmentEnd);
            dir = (segmentEnd < dir.size()) ? dir.substr(segmentEnd + 1) : std::string();
            break;
        }
        if (sep == std::string::npos)
            break;
        segmentEnd = sep;
    }

    if (absolute)
    {
        std::string& first = zip.empty() ? dir : zip;
        first.insert(first.begin(), kPathSeparator);
    }
}
}

cFilePath::cFilePath(const char* path)
{
    Set(path);
}

cFilePath::cFilePath(const std::string& path)
{
    Assign(path);
}

void cFilePath::Set(const char* path)
{
    Assign(path ? std::string(path) : std::string());
}

void cFilePath::Assign(const std::string& path)
{
    size_t begin = 0;
    size_t end = 0;
    const std::string expanded = ExpandPathVars(path, begin, end);
    AssignExpanded(expanded, begin, end);
}

void cFilePath::AssignExpanded(const std::string& path, size_t keepBegin, size_t keepEnd)
{
    SplitExpanded(path, keepBegin, keepEnd, m_drive, m_zip, m_dir, m_name, m_ext);
    MakePath(m_fullPath, m_drive, m_zip, m_dir, m_name, m_ext);
}

size_t cFilePath::KeptLength() const
{
    // A drive ("c:/") is read again, so that the joined path keeps it.
    return m_drive.empty() ? 0 : m_drive.size() + 2;
}

void cFilePath::CopyFrom(const cFilePath& other)
{
    *this = other;
}

cFilePath cFilePath::Join(const std::string& name) const
{
    if (!name.empty() && name[0] == '.')
    {
        cFilePath result;
        result.AssignExpanded(m_fullPath + name, KeptLength(), m_fullPath.size());
        return result;
    }
    return JoinChild(name);
}

cFilePath cFilePath::Join(const char* name) const
{
    return Join(name ? std::string(name) : std::string());
}

cFilePath cFilePath::JoinChild(const std::string& name) const
{
    // The path is split already: only the name is the game's own text.
    cFilePath result;
    if (m_fullPath.empty() || m_fullPath.back() == kPathSeparator)
        result.AssignExpanded(m_fullPath + name, KeptLength(), m_fullPath.size());
    else
        result.AssignExpanded(m_fullPath + kPathSeparator + name, KeptLength(), m_fullPath.size());
    return result;
}

void SplitPath(const std::string& path, std::string& drive, std::string& zip, std::string& dir,
               std::string& name, std::string& ext)
{
    size_t begin = 0;
    size_t end = 0;
    const std::string expanded = ExpandPathVars(path, begin, end);
    SplitExpanded(expanded, begin, end, drive, zip, dir, name, ext);
}

const std::string& MakePath(std::string& path, const std::string& drive, const std::string& zip,
                            const std::string& dir, const std::string& name,
                            const std::string& ext)
{
    path.clear();
    if (!drive.empty())
        path += drive + ':' + kPathSeparator;
    if (!zip.empty())
        path += zip + kPathSeparator;
    if (!dir.empty())
    {
        path += dir;
        if (dir.back() != kPathSeparator)
            path += kPathSeparator;
    }
    path += name;
    if (!ext.empty())
        path += '.' + ext;
    return path;
}

std::string AddTrailingBackslash(const std::string& text)
{
    return text + '\\';
}
