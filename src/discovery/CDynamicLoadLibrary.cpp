/*
 * Tries the matching libraries of a folder one by one and holds the first that the derived class
 * accepts until destruction.
 */
#include "discovery/CDynamicLoadLibrary.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

CDynamicLoadLibrary::~CDynamicLoadLibrary()
{
    if (m_hModule != nullptr)
        dlclose(m_hModule);
}

bool CDynamicLoadLibrary::LoadFirstMatching(const QString& folder, const QString& nameFilter)
{
    if (m_hModule != nullptr)
        return true;
    const QDir dir(folder);
    const QStringList names = dir.entryList({nameFilter}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.absoluteFilePath(name);
        // RTLD_NOW makes a module with unresolved symbols fail here, where the next file can be
        // tried, and not at a later call.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr)
            continue;
        if (ResolveEntryPoints(module)) {
            m_hModule = module;
            m_modulePath = path;
            return true;
        }
        dlclose(module);
    }
    return false;
}
