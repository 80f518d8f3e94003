#pragma once
// Items of the load queue: each names one file and appends itself to the loading screen's
// queue when created; the queue owns it until it is loaded.

#include "engine/files/FilePath.h"

class cLoadData
{
public:
    explicit cLoadData(const cFilePath& path);
    cLoadData(const cLoadData&) = delete;
    cLoadData& operator=(const cLoadData&) = delete;
    virtual ~cLoadData() = default;
    virtual void Load() {}

    const cFilePath& GetPath() const { return m_path; }
    // False when there was no loading screen to take the item.
    bool IsQueued() const { return m_queued; }

private:
    cFilePath m_path;
    bool m_queued = false;
};

class cLoadTexture : public cLoadData
{
public:
    cLoadTexture(const cFilePath& path, int deferred) : cLoadData(path), m_deferred(deferred) {}
    // Skips a name that is registered already.
    void Load() override;
    virtual void SetOption(int deferred) { m_deferred = deferred; }

private:
    int m_deferred;
};

class cLoadSound : public cLoadData
{
public:
    using cLoadData::cLoadData;
    // Skips a name that has a sample already: a second buffer could never be found.
    void Load() override;
    virtual void SetOption(int playbacks) { m_maxPlaybacks = playbacks; }

private:
    int m_maxPlaybacks = 1;
};

class cLoadMusic : public cLoadData
{
public:
    using cLoadData::cLoadData;
    void Load() override;
};

class cLoadStream : public cLoadData
{
public:
    using cLoadData::cLoadData;
    void Load() override;
};

// A new item of class T for path, or null when no loading screen took it (it is freed).
template <class T, class... Args>
T* QueueLoadItem(const cFilePath& path, Args... args)
{
    T* item = new T(path, args...);
    if (item->IsQueued())
        return item;
    delete item;
    return nullptr;
}
