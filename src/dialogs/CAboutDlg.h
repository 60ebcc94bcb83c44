#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// "About": model name, title, version, maker and a button to the maker's web site.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    // `productVersion` is the program's version text as the build gives it; empty leaves the
    // version line empty.
    explicit CAboutDlg(const QString& productVersion, QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // The command (57664) with the program's own version.
    static void Run(QWidget* parent = nullptr);

    // "Version 1.2.0.3" from "1,2,0,3"; empty for an empty version.
    static QString VersionLine(const QString& productVersion);
    // The maker's web address, from the program's own strings (never a translation).
    static QString WebSiteAddress();

private:
    void OnWebSite();

    QLabel* m_staticModel = nullptr;     // 1014
    QLabel* m_staticTitle = nullptr;     // 1015
    QLabel* m_staticVersion = nullptr;   // 1016
    QLabel* m_staticMaker = nullptr;     // 1017
    QLabel* m_icon = nullptr;            // 1013
    QPushButton* m_btnWebSite = nullptr; // 1097
};
