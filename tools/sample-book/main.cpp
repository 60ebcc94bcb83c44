// abe-sample-book: turns the demo's sample book (a small text file) into the files the demo
// starts from: a backup of the Printer Address Book, which the device simulator takes as its
// starting book, and a PC Fax Address Book file.
//
// Input, one record per line, fields separated by '|', '#' starts a comment line:
//   fax|ID|name|number
//   faxgroup|ID|name|member IDs separated by ','
//   email|ID|name|address
//   emailgroup|ID|name|member IDs
//   server|ID|name|type (1 SMB, 0 FTP)|server|share|path|login|port
//   pcfax|ID|name|number|company|note ("\n" for a line break)
//   pcfaxgroup|ID|name|member IDs
//   subject|text
//   body|text
#include "abiflink.h"
#include "proto/Bytes.h"
#include "proto/RecordFields.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Splits a line and keeps empty fields. An empty line gives no parts at all, so a caller must not
// take the first part without checking.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    // getline does not report an empty field after the last separator, so it is added here: "a|b|"
    // gives three parts. This is what lets a record end in an empty member list or note.
    if (!line.empty() && line.back() == separator)
        parts.emplace_back();
    return parts;
}

// Converts a field to UTF-16 and turns each typed \n into a real line break. Invalid UTF-8 throws,
// and main reports it with the line number.
std::u16string Text(std::string text)
{
    // The search resumes at the text just inserted, which holds no backslash, so the loop moves on
    // and ends.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\r\n");
    std::u16string out;
    if (!abif::FromUtf8(text, out))
        throw std::runtime_error("invalid UTF-8: " + text);
    return out;
}

// field is a position in the library's list of text fields for this kind, not the column in the
// input file. It is not checked against the length of that list.
void PutText(std::vector<uint8_t>& record, abif::Kind kind, size_t field, const std::string& text)
{
    abif::PutText(record.data(), abif::TextFields(kind)[field], Text(text));
}

// Writes the member IDs as consecutive 16-bit values and then their count. Empty entries take no
// slot, so "3,,9" stores 3 and 9 with a count of 2. IDs beyond the capacity are dropped without an
// error, and text that is not a number throws.
void PutMembers(std::vector<uint8_t>& record, abif::Kind kind, const std::string& list)
{
    const abif::MemberList members = abif::Members(kind);
    uint16_t count = 0;
    for (const std::string& id : Split(list, ',')) {
        if (id.empty() || count >= members.capacity)
            continue;
        abif::PutLe16(record.data() + members.idsOffset + 2 * count, uint16_t(std::stoi(id)));
        ++count;
    }
    abif::PutLe16(record.data() + members.countOffset, count);
}

// Stores the time as eight bytes, lowest first: 0x0102 becomes 02 01 and six zeros. The shift
// works on an unsigned value, so a negative time keeps its bit pattern.
void PutTime(uint8_t* at, int64_t seconds)
{
    for (int i = 0; i < 8; ++i)
        at[i] = uint8_t(uint64_t(seconds) >> (8 * i));
}

int Usage()
{
    std::cerr << "Usage: abe-sample-book INPUT.txt PRINTER-BACKUP.sbk PCFAX.sad\n";
    return 2;
}

} // namespace

// Collects the records in two data sets, PC fax contacts and groups in one and all other kinds in
// the other. Output is written only after the whole input was accepted, so a bad line leaves
// existing output files as they were. Exit code 2 means wrong arguments, 1 any other failure.
int main(int argc, char** argv)
{
    if (argc != 4)
        return Usage();
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    ABIF_DATA printer = ABIFData_Create();
    ABIF_DATA pcfax = ABIFData_Create();
    // Taken once, so that all record times in a run are relative to the same moment.
    const int64_t now = int64_t(std::time(nullptr));
    std::string line;
    int lineNo = 0;
    try {
        while (std::getline(in, line)) {
            ++lineNo;
            // Input with Windows line ends keeps a carriage return here, which would otherwise
            // become part of the last field.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Skipping empty lines also guarantees that f[0] below exists.
            if (line.empty() || line[0] == '#')
                continue;
            const std::vector<std::string> f = Split(line, '|');
            const std::string& kind = f[0];
            // n includes the kind itself, so "fax|3|Berlin" has three fields and fails need(4).
            // Each branch calls this before it indexes f, which has no bounds check of its own.
            const auto need = [&](size_t n) {
                if (f.size() < n)
                    throw std::runtime_error("too few fields");
            };
            const auto id = [&] { return uint16_t(std::stoi(f.at(1))); };
            int rc = 0;
            if (kind == "fax") {
                need(4);
                // The vector starts filled with zeros, so fields that are not set below stay zero.
                // The other branches rely on this too.
                std::vector<uint8_t> r(ABIF_SIZE_FAX);
                abif::PutLe16(r.data(), id());
                PutText(r, abif::kFax, 0, f[2]);
                PutText(r, abif::kFax, 1, f[3]);
                rc = ABIFData_Add_Fax(printer, 1, r.data());
            } else if (kind == "faxgroup") {
                // A group without members still needs its last separator: "faxgroup|1|Sales|" has
                // four fields and gives a count of 0.
                need(4);
                std::vector<uint8_t> r(ABIF_SIZE_FAXGROUP);
                abif::PutLe16(r.data(), id());
                PutText(r, abif::kFaxGroup, 0, f[2]);
                PutMembers(r, abif::kFaxGroup, f[3]);
                rc = ABIFData_Add_FaxGroup(printer, 1, r.data());
            } else if (kind == "email") {
                need(4);
                std::vector<uint8_t> r(ABIF_SIZE_EMAIL);
                abif::PutLe16(r.data(), id());
                PutText(r, abif::kEMail, 0, f[2]);
                PutText(r, abif::kEMail, 1, f[3]);
                rc = ABIFData_Add_EMail(printer, 1, r.data());
            } else if (kind == "emailgroup") {
                need(4);
                std::vector<uint8_t> r(ABIF_SIZE_EMAILGROUP);
                abif::PutLe16(r.data(), id());
                PutText(r, abif::kEMailGroup, 0, f[2]);
                PutMembers(r, abif::kEMailGroup, f[3]);
                rc = ABIFData_Add_EMailGroup(printer, 1, r.data());
            } else if (kind == "server") {
                need(9);
                std::vector<uint8_t> r(ABIF_SIZE_SERVER);
                abif::PutLe16(r.data(), id());
                r[abif::kServerTypeOffset] = uint8_t(std::stoi(f[3]));
                // The record's text fields are in another order than the input columns, so the two
                // indexes in each call differ on purpose. Text field 3 is not set.
                PutText(r, abif::kServer, 0, f[2]); // name
                PutText(r, abif::kServer, 1, f[4]); // server name or address
                PutText(r, abif::kServer, 5, f[5]); // share name
                PutText(r, abif::kServer, 4, f[6]); // path
                PutText(r, abif::kServer, 2, f[7]); // login name
                abif::PutLe16(r.data() + abif::kServerPortOffset, uint16_t(std::stoi(f[8])));
                rc = ABIFData_Add_ServerAddress(printer, 1, r.data());
            } else if (kind == "pcfax") {
                need(6);
                std::vector<uint8_t> r(ABIF_SIZE_MYFAX);
                abif::PutLe16(r.data(), id());
                PutText(r, abif::kMyFax, 0, f[2]);
                PutText(r, abif::kMyFax, 1, f[3]);
                PutText(r, abif::kMyFax, 2, f[4]);
                PutText(r, abif::kMyFax, 3, f[5]);
                // Each contact gets its own time, one hour further back per ID: ID 5 lies 18000
                // seconds before now.
                PutTime(r.data() + abif::kMyFaxTimeOffset, now - 3600 * id());
                rc = ABIFData_Add_MyFax(pcfax, 1, r.data());
            } else if (kind == "pcfaxgroup") {
                need(4);
                std::vector<uint8_t> r(ABIF_SIZE_MYFAXGROUP);
                abif::PutLe16(r.data(), id());
                PutText(r, abif::kMyFaxGroup, 0, f[2]);
                PutMembers(r, abif::kMyFaxGroup, f[3]);
                PutTime(r.data() + abif::kMyFaxGroupTimeOffset, now - 7200);
                rc = ABIFData_Add_MyFaxGroup(pcfax, 1, r.data());
            } else if (kind == "subject" || kind == "body") {
                // These lines have no ID. Only the first field after the kind is used, so text
                // after a further '|' is ignored.
                need(2);
                const bool subject = kind == "subject";
                std::vector<uint8_t> r(subject ? ABIF_SIZE_EMAILSUBJECT : ABIF_SIZE_EMAILBODY);
                abif::PutText(r.data(), abif::TextFields(subject ? abif::kSubject : abif::kBody)[0], Text(f[1]));
                rc = subject ? ABIFData_Add_EMailSubject(printer, 1, r.data())
                             : ABIFData_Add_EMailBody(printer, 1, r.data());
            } else {
                throw std::runtime_error("unknown kind " + kind);
            }
            // Thrown rather than returned, so that the message below names the input line that was
            // refused.
            if (rc != 0)
                throw std::runtime_error("the library refused the record");
        }
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ":" << lineNo << ": " << e.what() << "\n";
        return 1;
    }
    // The second file is written only if the first succeeded; rc then holds the first error. If
    // the second write fails, the first file stays on disk.
    int rc = Abif_PabBackup(argv[2], printer, 0);
    if (rc == 0)
        rc = AbifGADFile_Write(argv[3], pcfax, 0);
    ABIFData_Delete(printer);
    ABIFData_Delete(pcfax);
    if (rc != 0) {
        std::cerr << "writing the sample files failed: 0x" << std::hex << unsigned(rc) << "\n";
        return 1;
    }
    return 0;
}
