#pragma once

#include "contacts/ContactCsv.h"
#include "contacts/ContactRecord.h"
#include "contacts/ContactText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace abe::contacts {

enum class ContactFileKind { None, VCard, Csv };

// A contact file in memory: its text decoded, its kind told from the content (a BEGIN:VCARD
// line, else a CSV header row), and for CSV its header, exporting program and guessed mapping.
class CContactFile
{
public:
    // False with ErrorId() set when the file cannot be read or holds nothing usable.
    bool Load(const QString& path);
    bool LoadBytes(const QByteArray& bytes);

    int ErrorId() const { return m_errorId; }
    ContactFileKind Kind() const { return m_kind; }
    TextEncoding Encoding() const { return m_encoding; }
    CsvFormat Format() const { return m_format; }
    QStringList Header() const { return m_header; }
    const std::vector<std::string>& RawHeader() const { return m_rawHeader; }
    CsvMapping GuessedMapping() const { return GuessMapping(m_rawHeader); }

    // Gives every record to `sink` in file order, with the bytes read so far and the size of
    // the text; the sink answers false to stop. False when it stopped. At most `limit` records
    // when `limit` is not negative.
    using Sink = std::function<bool(const Contact&, qint64 done, qint64 total)>;
    bool Read(const CsvMapping& mapping, const Sink& sink, qsizetype limit = -1) const;

    // Settings key of a header set, so that a changed mapping is offered again for files with
    // the same columns.
    QString MappingKey() const;

private:
    std::string m_text;
    ContactFileKind m_kind = ContactFileKind::None;
    TextEncoding m_encoding = TextEncoding::Utf8;
    CsvFormat m_format = CsvFormat::Unknown;
    char m_separator = ',';
    std::vector<std::string> m_rawHeader;
    QStringList m_header;
    int m_errorId = 0;
};

// A mapping as text for the settings ("field[:type column]" per column, comma separated) and
// back; a text that does not fit the header gives an empty mapping.
QString MappingToText(const CsvMapping& mapping);
CsvMapping MappingFromText(const QString& text, qsizetype columns);

} // namespace abe::contacts
