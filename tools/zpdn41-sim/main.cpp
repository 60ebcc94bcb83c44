// zpdn41-sim: the simulated ZP-DN41 device.
#include "Simulator.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

bool ParseIdList(const std::string& text, std::set<uint16_t>& out);

namespace {

// OnSignal writes to the second descriptor and Run is given the first, which turns a signal into
// something an event loop can wait for.
int g_stopPipe[2] = {-1, -1};

// Restricted to write, which is async-signal-safe; the shutdown work itself happens in normal
// context, once Run returns to main.
void OnSignal(int)
{
    const char b = 1;
    [[maybe_unused]] const ssize_t n = write(g_stopPipe[1], &b, 1);
}

// Being a raw string, it prints the \n in the printf example as a backslash and an n, ready to
// paste into a shell. Several defaults quoted here repeat the initial values in SimOptions, so
// change both together.
const char kHelp[] = R"(Usage: zpdn41-sim [options]

The simulated ZP-DN41 device: serves its address book over the device protocol on TCP and
on a Unix socket (the "USB" connection), and answers SNMP GET for sysName and sysLocation.

Options:
  --address ADDR        address to serve on (default 127.0.0.1; any 127.x.y.z or ::1)
  --port N              device protocol port (default 9141)
  --snmp-port N         SNMP port on UDP (default 161; 0 = no SNMP). For an IPv4 loopback
                        address the loopback broadcast 127.255.255.255 is served too.
  --community TEXT      SNMP community (default public)
  --usb-socket PATH     Unix socket of the USB connection (default none; the library looks
                        for ${XDG_RUNTIME_DIR:-/tmp}/zpdn41-usb.sock)
  --book FILE           keeps the address book in FILE across restarts (default: memory only);
                        a backup file (*.sbk) is accepted as a starting book
  --name TEXT           sysName (default ZP-DN41)
  --location TEXT       sysLocation (default empty)
  --password TEXT       device password asked for reads and updates (default none)
  --password-file FILE  the same, read from the first line of FILE (keeps it out of ps)
  --panel-lock NNNN     panel lock password of multi-device writes (default none)
  --delayed-start IDS   fax IDs held by delayed-start faxes, e.g. 3,5 (default none)
  --control PATH        control socket for the fault switches below (mode 0600)
  --help                this text

Fault switches, one command line per connection to the control socket, answered "ok" or
"error: ...", e.g.  printf 'busy on\n' | nc -U PATH
  busy on|off           scanner in use: status and every call answer 0x2000000E
  in-use on|off         address book in use by the device: saves answer 0x2000000F
  not-ready on|off      the status word's top byte is not 0x21; calls fail
  drop on|off           every answer is cut off mid-frame and nothing is applied
  slow MS               wait MS milliseconds before every answer
  late MS               apply updates and writes, then answer MS milliseconds later
  drop-after on|off     apply updates and writes, then close without an answer
  password TEXT|none    set or remove the device password
  panel-lock NNNN|none  set or remove the panel lock password
  delayed-start IDS|none  fax IDs held by delayed-start faxes
  count KIND            number of records of a kind (Fax, FaxGroup, EMail, EMailGroup,
                        ServerAddress, EMailSubject, EMailBody)
  stats | reset-stats   bytes received and sent on the device protocol

SIGTERM or SIGINT stops the simulator cleanly.
)";

// The whole text must be a decimal number: "" and "80x" fail, and a value too large for long is
// clamped by strtol to its limit and then fails the range test. Zero passes only with allowZero,
// which --snmp-port uses to switch SNMP off. On failure out keeps its old value.
bool ParsePort(const char* text, uint16_t& out, bool allowZero)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < (allowZero ? 0 : 1) || v > 65535)
        return false;
    out = static_cast<uint16_t>(v);
    return true;
}

// explicit_bzero is used because the compiler may drop a plain memset on a string that is about to
// be destroyed. The length stays the same; the characters become zeros.
void Wipe(std::string& secret)
{
    explicit_bzero(secret.data(), secret.size());
}

// The first line of a file, read without a stream buffer or a growing string, so that the
// one copy left is the one the caller wipes.
bool ReadSecretLine(const char* path, std::optional<std::string>& out)
{
    // O_NONBLOCK keeps a FIFO without a writer from hanging the start, and O_NOCTTY keeps a
    // terminal path from becoming the controlling terminal. A read that would have to wait fails
    // instead and is reported as an error.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    char buf[4096];
    size_t got = 0;
    bool ok = true;
    while (got < sizeof buf) {
        const ssize_t n = read(fd, buf + got, sizeof buf - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // One read may return only part of the line, so the search below covers everything
        // gathered so far.
        got += static_cast<size_t>(n);
        if (std::memchr(buf, '\n', got))
            break;
    }
    close(fd);
    const char* nl = static_cast<const char*>(std::memchr(buf, '\n', got));
    const size_t len = nl ? static_cast<size_t>(nl - buf) : got;
    // An empty file is refused, but a file starting with a newline gives an empty password. A last
    // line without a newline is accepted: "abc" gives three characters.
    ok = ok && (len > 0 || nl != nullptr);
    if (ok)
        out.emplace(buf, len);
    // Reached on read errors too, so a partly read secret does not stay on the stack.
    explicit_bzero(buf, sizeof buf);
    return ok;
}

// Returns the exit status so that main can report and leave in one statement: 2 means bad
// arguments, 1 a failure while starting.
int Usage(const std::string& error)
{
    std::fprintf(stderr, "zpdn41-sim: %s\nTry --help.\n", error.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Each connection gets a short-lived thread: one heap for all of them, kept rather than
    // trimmed, lets a session reuse the pages of the last one instead of faulting in new ones.
    mallopt(M_ARENA_MAX, 1);
    // Up to 16 MiB of free memory stays at the top of the heap before it is given back, and
    // requests below 4 MiB normally come from the heap instead of their own mapping.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    SimOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        // Apart from help, each option takes a value, so this one check covers them all. The next
        // argument is taken as it is: --name --help sets the name to "--help". When an option is
        // repeated, the last value wins.
        if (i + 1 >= argc)
            return Usage("unknown option or missing value: " + a);
        const char* v = argv[++i];
        if (a == "--address") {
            o.address = v;
        } else if (a == "--port") {
            if (!ParsePort(v, o.port, false))
                return Usage("bad --port");
        } else if (a == "--snmp-port") {
            if (!ParsePort(v, o.snmpPort, true))
                return Usage("bad --snmp-port");
        } else if (a == "--community") {
            o.community = v;
        } else if (a == "--usb-socket") {
            o.usbSocket = v;
        } else if (a == "--control") {
            o.controlSocket = v;
        } else if (a == "--book") {
            o.book = v;
        } else if (a == "--name") {
            o.name = v;
        } else if (a == "--location") {
            o.location = v;
        } else if (a == "--password") {
            o.password = v;
        } else if (a == "--password-file") {
            if (!ReadSecretLine(v, o.password))
                return Usage("cannot read --password-file");
        } else if (a == "--panel-lock") {
            const std::string p = v;
            // Checking for exactly four digits first means stoi cannot throw and the result fits
            // in 0 to 9999. Leading zeros are not kept: "0042" is stored as 42.
            if (p.size() != 4 || p.find_first_not_of("0123456789") != std::string::npos)
                return Usage("--panel-lock takes four digits");
            o.panelLock = static_cast<uint16_t>(std::stoi(p));
        } else if (a == "--delayed-start") {
            if (!ParseIdList(v, o.delayedStart))
                return Usage("--delayed-start takes fax IDs 1-200 separated by commas");
        } else {
            return Usage("unknown option: " + a);
        }
    }

    // The pipe must exist before the handlers are installed, or an early signal would write to
    // descriptor -1 and be lost.
    if (pipe2(g_stopPipe, O_CLOEXEC) != 0)
        return 1;
    // The empty braces zero the structure, leaving no flags set. Without SA_RESTART, a blocking
    // call interrupted by the signal can return with EINTR.
    struct sigaction sa
    {
    };
    sa.sa_handler = OnSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // Writing to a client that has already closed then fails with EPIPE instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    Simulator sim(o);
    // This must follow the constructor, which reads the password from these options. Wiping comes
    // before reset because destroying a string does not clear its characters.
    if (o.password) // the simulator keeps only the verifier
        Wipe(*o.password);
    o.password.reset();
    if (!sim.Start())
        return 1;
    // A signal that arrived during Start has left its byte in the pipe, so the stop request is
    // still waiting here.
    sim.Run(g_stopPipe[0]);
    return 0;
}
