#pragma once

#include <QString>

// A library opened at run time: the first module in a folder that offers what the derived class
// needs. The module stays loaded until the object is destroyed.
class CDynamicLoadLibrary
{
public:
    CDynamicLoadLibrary() = default;
    virtual ~CDynamicLoadLibrary();
    CDynamicLoadLibrary(const CDynamicLoadLibrary&) = delete;
    CDynamicLoadLibrary& operator=(const CDynamicLoadLibrary&) = delete;

    bool IsLoaded() const { return m_hModule != nullptr; }
    QString ModulePath() const { return m_modulePath; }

protected:
    // Looks up what the derived class needs in an opened module; false leaves the module unused.
    virtual bool ResolveEntryPoints(void* module) = 0;

    // Opens the files of the folder that match the filter in name order and keeps the first one
    // whose entry points resolve; every other one is closed again.
    bool LoadFirstMatching(const QString& folder, const QString& nameFilter);

    void* m_hModule = nullptr;

private:
    QString m_modulePath;
};
