/*
 * Answers the library's password prompt from the innermost scope on the calling thread. Scopes on
 * one thread must end in reverse order, as each restores the one before it.
 */
#include "cli/CDevicePasswordScope.h"

#include <abiflink.h>

#include <cstring>

namespace {
thread_local CDevicePasswordScope* t_scope = nullptr;
}

void CDevicePasswordScope::Install()
{
    Abif_SetPasswordPrompt(&CDevicePasswordScope::Prompt, nullptr);
}

CDevicePasswordScope::CDevicePasswordScope(const QByteArray& password) : m_password(password), m_outer(t_scope)
{
    t_scope = this;
}

CDevicePasswordScope::~CDevicePasswordScope()
{
    m_password.fill(0);
    t_scope = m_outer;
}

int CDevicePasswordScope::Prompt(void* /*context*/, char* password, size_t cap)
{
    CDevicePasswordScope* scope = t_scope;
    if (!scope || cap == 0)
        return 1;
    // A password must leave room for the closing zero: with a `cap` of 8, at most 7 bytes fit.
    if (++scope->m_asked > 1 || scope->m_password.isEmpty() || size_t(scope->m_password.size()) >= cap)
        return 1;
    std::memcpy(password, scope->m_password.constData(), size_t(scope->m_password.size()));
    password[scope->m_password.size()] = 0;
    return 0;
}
