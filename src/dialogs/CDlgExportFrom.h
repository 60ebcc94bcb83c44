#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

// Which address book to export and into which file.
class CDlgExportFrom : public QDialog
{
    Q_OBJECT
public:
    enum Source { SourcePcFax = 0, SourceAioFax = 1, SourceAioEmail = 2 };

    // `printerAvailable`: a device is connected and its book was read.
    explicit CDlgExportFrom(bool printerAvailable, QWidget* parent = nullptr);

    QString GetFileName() const { return m_fileName; }
    int GetSource() const { return m_source; }

    // Replaces the save-file dialog of "Browse..." (tests): returns the chosen path or empty.
    void SetFileChooser(std::function<QString()> chooser) { m_chooser = std::move(chooser); }

    void accept() override;

private:
    void OnBrowse();

    QRadioButton* m_fax = nullptr;
    QRadioButton* m_email = nullptr;
    QRadioButton* m_pcFax = nullptr;
    QLineEdit* m_fileEdit = nullptr;
    QPushButton* m_start = nullptr;
    QString m_fileName;
    int m_source = SourcePcFax;
    std::function<QString()> m_chooser;
};
