#pragma once

#include "scansetup/CQuickSettingState.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace abe {

class CDocShareOps;
class CScanShare;
class IUserPrompt;

// The quick-setting state file "Data.dat": blocks encoded with Abif_Encode, each an 8-byte
// length block and its payload padded to 8 bytes. The file is readable by its owner only.
class CQuickSettingFile
{
public:
    // The settings value that holds the encoding key, and its default, the built-in word.
    static const char* const kEncodingKeySetting;
    static QString DefaultEncodingKey();

    // `stateFolder` ends in "/"; `key` is the encoding word (the text's UTF-8 bytes and a NUL).
    CQuickSettingFile(IUserPrompt& prompt, QString stateFolder = GetStateFolder(),
                      const QString& key = DefaultEncodingKey());

    static QString GetStateFolder();
    QString FilePath() const;

    // Fills `state` from the file. A damaged file is reported, deleted and the state forgotten;
    // a file of another version is deleted silently and `state` stays as it was.
    void ReadQuickSettingState(CQuickSettingState& state);
    // Writes the file anew; false (and no message) when it cannot be written.
    bool WriteQuickSettingState(const CQuickSettingState& state);
    void ResetQuickSettingState(CQuickSettingState& state);

    // After the Printer Address Book was loaded: offers to share again each folder of
    // `attached` (the records attached to server entries 1-32, in ID order) that is no longer
    // shared. Nothing happens unless the printer is online.
    void CheckSharedFolders(bool printerOnline, const QList<QuickShareRecord>& attached,
                            const CQuickSettingState& state, CScanShare& share, CDocShareOps& ops);

    // One block, and reading one back: 0 done, -1 short or damaged. A payload holds at most
    // kMaxPayload bytes.
    static constexpr int kMaxPayload = 1000;
    static QByteArray EncodeBlock(const QByteArray& payload, const QByteArray& key);
    static int ReadBlock(QIODevice& in, const QByteArray& key, QByteArray& payload);

private:
    enum class ReadResult { Ok, Damaged, OtherVersion };
    ReadResult ReadFrom(QIODevice& in, CQuickSettingState& state) const;

    IUserPrompt& m_prompt;
    QString m_folder;
    QByteArray m_key;
};

} // namespace abe
