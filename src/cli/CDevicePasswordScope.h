#pragma once

#include <QByteArray>

// The library asks for a device password through one prompt for the whole process. Each
// thread that talks to a device answers for its own device: while a scope lives, the prompt on
// that thread offers its password once; a second request in the same scope means the device
// refused it, and the prompt then cancels instead of looping.
class CDevicePasswordScope
{
public:
    // Registers the process-wide prompt; call once before any device call.
    static void Install();

    explicit CDevicePasswordScope(const QByteArray& password);
    ~CDevicePasswordScope();
    CDevicePasswordScope(const CDevicePasswordScope&) = delete;
    CDevicePasswordScope& operator=(const CDevicePasswordScope&) = delete;

    // How often the device asked during this scope.
    int Asked() const { return m_asked; }
    bool HasPassword() const { return !m_password.isEmpty(); }

private:
    static int Prompt(void* context, char* password, size_t cap);

    QByteArray m_password;
    int m_asked = 0;
    CDevicePasswordScope* m_outer = nullptr;
};
