#pragma once

// What the application needs from its main window: the single-instance restore request and
// the close request that another program can send. The main frame implements it.
class IAppWindow
{
public:
    virtual ~IAppWindow() = default;

    // A book has changes that are not saved; a close request from outside is refused then.
    virtual bool HasUnsavedChanges() const = 0;
    // The normal close of the main window (it saves its layout and ends the program).
    virtual void CloseWindow() = 0;
    // Restores the window when it is visible and minimised, and brings it to the front.
    virtual void RestoreAndRaise() = 0;
};
