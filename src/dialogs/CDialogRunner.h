#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class CAdrData;
class CAdrGroupAioEmail;
class CAdrGroupAioFax;
class CAdrGroupPcFax;
class CAdrMemberAioEmail;
class CAdrMemberAioFax;
class CAdrMemberPcFax;
class CAdrSubComm;
class QWidget;

namespace abe {
class IUserPrompt;
}

// Runs the entry, group, message-settings and export dialogs modally for the document and the
// gateway. The methods have the shapes of abe::IDocumentUi (entries and groups) and IAdrIoUi
// (export), so the program's implementations of those seams forward to them. Each returns true
// for OK; only then is the record (and, for entries, `groupIds`, ascending) written.
class CDialogRunner
{
public:
    CDialogRunner(abe::IUserPrompt& prompt, QWidget* parent = nullptr);

    void SetParent(QWidget* parent) { m_parent = parent; }

    bool EditAioFax(const CAdrData& snapshot, CAdrMemberAioFax& record, QList<quint16>& groupIds);
    bool EditAioEmail(const CAdrData& snapshot, CAdrMemberAioEmail& record, QList<quint16>& groupIds);
    bool EditPcFax(const CAdrData& snapshot, CAdrMemberPcFax& record, QList<quint16>& groupIds);

    bool EditAioFaxGroup(const CAdrData& snapshot, CAdrGroupAioFax& group);
    bool EditAioEmailGroup(const CAdrData& snapshot, CAdrGroupAioEmail& group);
    bool EditPcFaxGroup(const CAdrData& snapshot, CAdrGroupPcFax& group);

    // "EMail Message Settings": the working copy of the e-mail defaults.
    bool EditSubComm(CAdrSubComm& subComm);

    // "Address Book to Export": the source (0 PC fax, 1 printer fax, 2 printer e-mail) and the file.
    bool RunExportDialog(bool printerBookAvailable, int& source, QString& path);

private:
    abe::IUserPrompt& m_prompt;
    QPointer<QWidget> m_parent;
};
