// Start-up, peak memory and idle CPU of the real game, on a private Xvfb, against a
// minimal Qt Widgets program that shows one empty window of the same size.
//
// "First painted": this program is one more X client, a watcher. It listens for the
// creation of every top-level window (SubstructureNotify on the root) and at once puts
// a DAMAGE object on it. Qt makes its windows without a background (background pixmap
// None), so the server draws nothing into them by itself: the first damage reported on
// a mapped window whose _NET_WM_PID is the child's is the program's own first frame
// (its PutImage). Start-up is the time from fork() to the watcher's receipt of that
// DamageNotify. Requests are handled in order, so when the window is still unmapped
// once its DAMAGE object exists, no frame went by unseen; a window found mapped
// already is a lost race, and that run is thrown away and made again. Nothing of the
// measured programs changes: no preload, no plugin, no option of theirs.
//
// Peak memory: ru_maxrss of wait4() after a normal close, WM_DELETE_WINDOW as a window
// manager sends it, so the game's close handler runs as it does for a player.
//
// Idle CPU: the game with both clocks running (PokazujGodzine=1) beside the minimal
// window, both left alone for --bezczynnosc seconds; CPU time of all their threads
// from /proc/<pid>/task/*/schedstat, in total and second by second, the frames they
// sent as DAMAGE events, and beside them a page walk of the watcher's own each second,
// which shows what the machine itself does to the same work from second to second.
#include "Statystyka.h"

#include <algorithm>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;
using Zegar = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Children to stop when the benchmark is interrupted or fails.
constexpr int MaksDzieci = 8;
volatile pid_t g_dzieci[MaksDzieci] = {};
fs::path g_tymczasowy;
// The same folder as a C string, ready before any signal can come: the handler may
// use only calls that are safe in a signal handler.
char g_tymczasowyC[4096] = {};

void zapamietaj(pid_t pid)
{
    for (auto &d : g_dzieci)
        if (d == 0) {
            d = pid;
            return;
        }
}

void zapomnij(pid_t pid)
{
    for (auto &d : g_dzieci)
        if (d == pid)
            d = 0;
}

// SIGTERM first: a killed Xvfb would leave its lock file and socket behind.
void zabijDzieci()
{
    for (auto &d : g_dzieci)
        if (d > 0)
            kill(d, SIGTERM);
    const auto doKiedy = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (auto &d : g_dzieci) {
        while (d > 0 && waitpid(d, nullptr, WNOHANG) == 0 && std::chrono::steady_clock::now() < doKiedy)
            usleep(10000);
        if (d > 0 && waitpid(d, nullptr, WNOHANG) == 0) {
            kill(d, SIGKILL);
            waitpid(d, nullptr, 0);
        }
        d = 0;
    }
}

void sprzatnij()
{
    zabijDzieci();
    if (!g_tymczasowy.empty()) {
        std::error_code e;
        fs::remove_all(g_tymczasowy, e);
    }
}

void naSygnal(int sygnal)
{
    for (auto &d : g_dzieci)
        if (d > 0)
            kill(d, SIGTERM);
    for (auto &d : g_dzieci)
        if (d > 0)
            waitpid(d, nullptr, 0);
    // Interrupted runs leave nothing behind either.
    if (g_tymczasowyC[0]) {
        const pid_t rm = fork();
        if (rm == 0) {
            char *const argv[] = {const_cast<char *>("rm"), const_cast<char *>("-rf"), g_tymczasowyC, nullptr};
            execv("/bin/rm", argv);
            _exit(127);
        }
        if (rm > 0)
            waitpid(rm, nullptr, 0);
    }
    signal(sygnal, SIG_DFL);
    raise(sygnal);
}

[[noreturn]] void blad(const std::string &co)
{
    std::fprintf(stderr, "bench_start: %s\n", co.c_str());
    sprzatnij();
    std::exit(1);
}

double ms(Zegar::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string ogon(const fs::path &plik)
{
    std::ifstream f(plik);
    std::stringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    return t.size() > 2000 ? t.substr(t.size() - 2000) : t;
}

void zapisz(const fs::path &plik, const std::string &tresc)
{
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f << tresc;
    if (!f)
        blad("cannot write " + plik.string());
}

// --- Children ------------------------------------------------------------------

struct Program {
    std::string nazwa;
    fs::path plik;
    std::vector<std::string> argumenty;
    fs::path katalog;
    // Written before every start, so that each run starts from the same file.
    std::string ustawienia;
};

std::vector<std::string> srodowisko(int ekran, const fs::path &runtime)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string s(*e);
        const std::string nazwa = s.substr(0, s.find('='));
        if (nazwa == "DISPLAY" || nazwa == "WAYLAND_DISPLAY" || nazwa == "XDG_RUNTIME_DIR"
            || nazwa.rfind("QT_", 0) == 0)
            continue;
        env.push_back(s);
    }
    env.push_back("DISPLAY=:" + std::to_string(ekran));
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    return env;
}

pid_t uruchom(const Program &p, const std::vector<std::string> &env, const fs::path &dziennik)
{
    std::vector<std::string> args{p.plik.string()};
    args.insert(args.end(), p.argumenty.begin(), p.argumenty.end());
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (auto &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    const int log = open(dziennik.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0)
        blad("cannot open " + dziennik.string());
    const pid_t pid = fork();
    if (pid < 0)
        blad("fork failed");
    if (pid == 0) {
        if (chdir(p.katalog.c_str()) != 0)
            _exit(126);
        dup2(log, 1);
        dup2(log, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(log);
    zapamietaj(pid);
    return pid;
}

struct Xvfb {
    pid_t pid = 0;
    int ekran = -1;
};

Xvfb uruchomXvfb(const fs::path &dziennik)
{
    int rura[2];
    if (pipe(rura) != 0)
        blad("pipe failed");
    const pid_t pid = fork();
    if (pid == 0) {
        close(rura[0]);
        const int log = open(dziennik.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        const std::string fd = std::to_string(rura[1]);
        // -noreset: without it the server resets whenever its last client leaves.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(rura[1]);
    zapamietaj(pid);
    std::string numer;
    pollfd p{rura[0], POLLIN, 0};
    const auto koniec = Zegar::now() + 20s;
    while (numer.find('\n') == std::string::npos && Zegar::now() < koniec) {
        if (poll(&p, 1, 100) > 0) {
            char bufor[32];
            const ssize_t n = read(rura[0], bufor, sizeof bufor);
            if (n <= 0)
                break;
            numer.append(bufor, size_t(n));
        }
    }
    close(rura[0]);
    if (numer.find('\n') == std::string::npos)
        blad("Xvfb did not start:\n" + ogon(dziennik));
    return {pid, std::stoi(numer)};
}

// --- /proc -----------------------------------------------------------------------

// CPU time of all the threads of a process, in seconds, in nanosecond steps. A thread
// that has ended keeps the time last seen of it (Qt's pooled threads end after 30 idle
// seconds), so the sum never goes back.
class LicznikProcesora
{
public:
    explicit LicznikProcesora(pid_t pid)
        : m_pid(pid)
    {
    }
    double sekundy()
    {
        std::error_code e;
        for (const auto &w : fs::directory_iterator("/proc/" + std::to_string(m_pid) + "/task", e)) {
            std::ifstream f(w.path() / "schedstat");
            double naProcesorze = 0;
            if (f >> naProcesorze)
                m_watki[w.path().filename().string()] = naProcesorze;
        }
        double ns = 0;
        for (const auto &[watek, czas] : m_watki)
            ns += czas;
        return ns / 1e9;
    }

private:
    pid_t m_pid;
    std::map<std::string, double> m_watki;
};

// What the machine itself does to the same work from one second to the next: walks
// a buffer page by page and returns the CPU time it took, in milliseconds. On a
// shared virtual machine memory untouched for a while can cost a hundred times more
// to reach again; the game's idle seconds meet the same.
double przejdzPamiec(std::vector<char> &bufor)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    volatile char suma = 0;
    for (size_t i = 0; i < bufor.size(); i += 4096)
        suma = char(suma + bufor[i]);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return (b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6;
}

// Context switches of all the threads of a process: how often it woke up.
long przelaczenia(pid_t pid)
{
    long suma = 0;
    std::error_code e;
    for (const auto &w : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", e)) {
        std::ifstream f(w.path() / "status");
        std::string wiersz;
        while (std::getline(f, wiersz))
            if (wiersz.rfind("voluntary_ctxt_switches:", 0) == 0 || wiersz.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                suma += std::stol(wiersz.substr(wiersz.find(':') + 1));
    }
    return suma;
}

std::string obciazenie()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// --- The watcher -------------------------------------------------------------------

struct Okno {
    xcb_window_t id = 0;
    uint32_t pid = 0;
    bool zmapowane = false;
    // Mapped before its DAMAGE object existed: its first frame may have gone unseen.
    bool spoznione = false;
    int klatki = 0;
    Zegar::time_point pierwszaKlatka;
    int szerokosc = 0;
    int wysokosc = 0;
};

class Obserwator
{
public:
    explicit Obserwator(int ekran)
    {
        const std::string nazwa = ":" + std::to_string(ekran);
        m_c = xcb_connect(nazwa.c_str(), nullptr);
        if (xcb_connection_has_error(m_c))
            blad("cannot connect to " + nazwa);
        m_korzen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t *rozszerzenie = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!rozszerzenie || !rozszerzenie->present)
            blad("the X server has no DAMAGE extension");
        m_zdarzenieDamage = rozszerzenie->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_korzen, XCB_CW_EVENT_MASK, &maska);
        m_wmProtocols = atom("WM_PROTOCOLS");
        m_wmDeleteWindow = atom("WM_DELETE_WINDOW");
        m_netWmPid = atom("_NET_WM_PID");
        xcb_flush(m_c);
    }
    ~Obserwator() { xcb_disconnect(m_c); }

    // Handles what has come from the server, waiting for it until `doKiedy` at most.
    void obsluz(Zegar::time_point doKiedy)
    {
        if (przetworzKolejke())
            return;
        const auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(doKiedy - Zegar::now()).count();
        pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
        if (zostalo > 0)
            poll(&p, 1, int(std::min<long long>(zostalo, 20)));
        przetworzKolejke();
        if (xcb_connection_has_error(m_c))
            blad("the connection to Xvfb broke");
    }

    const Okno *oknoProcesu(pid_t pid) const
    {
        for (const auto &[id, o] : m_okna)
            if (o.pid == uint32_t(pid) && o.zmapowane)
                return &o;
        return nullptr;
    }

    // The child's first painted top-level window, or nothing when the child ends or
    // the time runs out first.
    std::optional<Okno> pierwszaKlatka(pid_t pid, Zegar::time_point doKiedy)
    {
        while (Zegar::now() < doKiedy) {
            obsluz(std::min(doKiedy, Zegar::now() + 20ms));
            // A window mapped before the watcher saw it may never report a first frame.
            if (const Okno *o = oknoProcesu(pid); o && (o->klatki > 0 || o->spoznione))
                return *o;
            siginfo_t info{};
            if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                return std::nullopt;
        }
        return std::nullopt;
    }

    void zamknij(xcb_window_t okno)
    {
        xcb_client_message_event_t z{};
        z.response_type = XCB_CLIENT_MESSAGE;
        z.format = 32;
        z.window = okno;
        z.type = m_wmProtocols;
        z.data.data32[0] = m_wmDeleteWindow;
        z.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_c, 0, okno, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&z));
        xcb_flush(m_c);
    }

    // Waits for the child to end; its usage, or nothing when it had to be killed.
    std::optional<rusage> koniec(pid_t pid, Zegar::duration ileCzekac)
    {
        const auto doKiedy = Zegar::now() + ileCzekac;
        rusage uzycie{};
        int stan = 0;
        while (Zegar::now() < doKiedy) {
            const pid_t p = wait4(pid, &stan, WNOHANG, &uzycie);
            if (p == pid) {
                zapomnij(pid);
                if (!WIFEXITED(stan) || WEXITSTATUS(stan) != 0)
                    return std::nullopt;
                return uzycie;
            }
            obsluz(Zegar::now() + 5ms);
        }
        kill(pid, SIGKILL);
        wait4(pid, &stan, 0, &uzycie);
        zapomnij(pid);
        return std::nullopt;
    }

    int klatki(xcb_window_t okno) const
    {
        const auto it = m_okna.find(okno);
        return it == m_okna.end() ? 0 : it->second.klatki;
    }

private:
    xcb_atom_t atom(const char *nazwa)
    {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(nazwa)), nazwa), nullptr);
        if (!r)
            blad(std::string("no atom ") + nazwa);
        const xcb_atom_t a = r->atom;
        free(r);
        return a;
    }

    uint32_t pidOkna(xcb_window_t okno)
    {
        xcb_get_property_reply_t *r =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, okno, m_netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        uint32_t pid = 0;
        if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
            pid = *static_cast<uint32_t *>(xcb_get_property_value(r));
        free(r);
        return pid;
    }

    bool przetworzKolejke()
    {
        bool bylo = false;
        while (xcb_generic_event_t *z = xcb_poll_for_event(m_c)) {
            bylo = true;
            przetworz(z);
            free(z);
        }
        return bylo;
    }

    void przetworz(xcb_generic_event_t *z)
    {
        const auto teraz = Zegar::now();
        const uint8_t typ = z->response_type & 0x7f;
        // Errors: a DAMAGE object on an input-only window, a window already gone.
        if (typ == 0)
            return;
        if (typ == XCB_CREATE_NOTIFY) {
            const auto *u = reinterpret_cast<xcb_create_notify_event_t *>(z);
            if (u->parent != m_korzen)
                return;
            Okno &o = m_okna[u->window];
            o.id = u->window;
            xcb_damage_create(m_c, xcb_generate_id(m_c), u->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_get_window_attributes_reply_t *a =
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, u->window), nullptr);
            if (a && a->map_state != XCB_MAP_STATE_UNMAPPED)
                o.spoznione = true;
            free(a);
        } else if (typ == XCB_MAP_NOTIFY) {
            const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(z);
            if (m->event != m_korzen)
                return;
            Okno &o = m_okna[m->window];
            o.id = m->window;
            o.zmapowane = true;
            o.pid = pidOkna(m->window);
        } else if (typ == XCB_UNMAP_NOTIFY) {
            const auto *u = reinterpret_cast<xcb_unmap_notify_event_t *>(z);
            if (const auto it = m_okna.find(u->window); it != m_okna.end())
                it->second.zmapowane = false;
        } else if (typ == XCB_DESTROY_NOTIFY) {
            m_okna.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(z)->window);
        } else if (typ == m_zdarzenieDamage) {
            const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(z);
            const auto it = m_okna.find(d->drawable);
            if (it != m_okna.end() && it->second.zmapowane) {
                Okno &o = it->second;
                if (o.klatki++ == 0) {
                    o.pierwszaKlatka = teraz;
                    o.szerokosc = d->geometry.width;
                    o.wysokosc = d->geometry.height;
                }
            }
            // Empties the damage, so the next frame is reported again.
            xcb_damage_subtract(m_c, d->damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_c);
        }
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_korzen = 0;
    uint8_t m_zdarzenieDamage = 0;
    xcb_atom_t m_wmProtocols = 0;
    xcb_atom_t m_wmDeleteWindow = 0;
    xcb_atom_t m_netWmPid = 0;
    std::map<xcb_window_t, Okno> m_okna;
};

// --- The benchmarks ------------------------------------------------------------------

struct Start {
    double ms = 0;
    double pamiecMb = 0;
    double cpuMs = 0;
    int szerokosc = 0;
    int wysokosc = 0;
};

struct Srodowisko {
    Obserwator *obserwator;
    std::vector<std::string> env;
    fs::path dziennik;
};

void przygotuj(const Program &p)
{
    if (!p.ustawienia.empty())
        zapisz(p.katalog / "Zebrulka.ini", p.ustawienia);
}

Start przebieg(Srodowisko &s, const Program &p)
{
    for (int proba = 0; proba < 5; ++proba) {
        przygotuj(p);
        const auto t0 = Zegar::now();
        const pid_t pid = uruchom(p, s.env, s.dziennik);
        const std::optional<Okno> okno = s.obserwator->pierwszaKlatka(pid, t0 + 30s);
        if (!okno) {
            s.obserwator->koniec(pid, 0s);
            blad(p.nazwa + ": no painted window within 30 s; its output:\n" + ogon(s.dziennik));
        }
        s.obserwator->zamknij(okno->id);
        const std::optional<rusage> uzycie = s.obserwator->koniec(pid, 15s);
        if (!uzycie)
            blad(p.nazwa + ": did not end cleanly on WM_DELETE_WINDOW; its output:\n" + ogon(s.dziennik));
        if (okno->spoznione) {
            std::printf("  (%s: window mapped before the watcher saw it; run repeated)\n", p.nazwa.c_str());
            continue;
        }
        const double cpu = (uzycie->ru_utime.tv_sec + uzycie->ru_stime.tv_sec) * 1e3
                           + (uzycie->ru_utime.tv_usec + uzycie->ru_stime.tv_usec) / 1e3;
        return {ms(okno->pierwszaKlatka - t0), uzycie->ru_maxrss / 1024.0, cpu, okno->szerokosc, okno->wysokosc};
    }
    blad(p.nazwa + ": the watcher lost the race five times in a row");
}

void wypiszStosunek(const char *co, const std::vector<double> &gra, const std::vector<double> &wzor, double cel)
{
    std::vector<double> pary;
    for (size_t i = 0; i < gra.size(); ++i)
        pary.push_back(gra[i] / wzor[i]);
    const Rozklad p = Policz(pary);
    const double stosunek = Policz(gra).mediana / Policz(wzor).mediana;
    std::printf("  %-34s %.2f (ratio of medians); run by run: min %.2f  median %.2f  max %.2f;"
                " target <= %.2f: %s\n",
                co, stosunek, p.min, p.mediana, p.max, cel, Ocena(stosunek <= cel));
}

// A ratio with no target: the reference explains a figure, it does not judge it.
void wypiszOdniesienie(const char *co, const std::vector<double> &gra, const std::vector<double> &wzor)
{
    std::vector<double> pary;
    for (size_t i = 0; i < gra.size(); ++i)
        pary.push_back(gra[i] / wzor[i]);
    const Rozklad p = Policz(pary);
    std::printf("  %-34s %.2f (ratio of medians); run by run: min %.2f  median %.2f  max %.2f\n", co,
                Policz(gra).mediana / Policz(wzor).mediana, p.min, p.mediana, p.max);
}

void bezczynnosc(Srodowisko &s, const Program &gra, const Program &wzor, pid_t xvfb, int sekundy)
{
    std::printf("\nIdle for %d s, both clocks running (game clock 1 s, status clock 30 s, Godzina on):\n", sekundy);
    przygotuj(gra);
    const pid_t pidGry = uruchom(gra, s.env, s.dziennik);
    const auto oknoGry = s.obserwator->pierwszaKlatka(pidGry, Zegar::now() + 30s);
    if (!oknoGry)
        blad(gra.nazwa + ": no painted window within 30 s; its output:\n" + ogon(s.dziennik));
    const pid_t pidWzoru = uruchom(wzor, s.env, s.dziennik);
    const auto oknoWzoru = s.obserwator->pierwszaKlatka(pidWzoru, Zegar::now() + 30s);
    if (!oknoWzoru)
        blad(wzor.nazwa + ": no painted window within 30 s; its output:\n" + ogon(s.dziennik));

    // The start's own work (fonts, caches, the first frames) is over before the count.
    const auto uspokojenie = Zegar::now() + 2s;
    while (Zegar::now() < uspokojenie)
        s.obserwator->obsluz(uspokojenie);

    const pid_t pidy[3] = {pidGry, pidWzoru, xvfb};
    LicznikProcesora liczniki[3] = {LicznikProcesora(pidGry), LicznikProcesora(pidWzoru), LicznikProcesora(xvfb)};
    double cpu0[3], cpu1[3];
    long budzenia0[3], budzenia1[3];
    for (int i = 0; i < 3; ++i) {
        cpu0[i] = liczniki[i].sekundy();
        budzenia0[i] = przelaczenia(pidy[i]);
    }
    const int klatki0[2] = {s.obserwator->klatki(oknoGry->id), s.obserwator->klatki(oknoWzoru->id)};
    std::vector<char> bufor(32 << 20, 1);
    // Second by second too: on a shared virtual machine a few seconds can cost many
    // times what the others do for the same work, and the spread shows it.
    std::vector<double> sekundyGry, sekundyWzoru, sekundyXvfb, sekundyPamieci;
    double ostatniaGry = cpu0[0];
    double ostatniaWzoru = cpu0[1];
    double ostatniaXvfb = cpu0[2];
    const auto t0 = Zegar::now();
    const auto koniec = t0 + std::chrono::seconds(sekundy);
    for (auto nastepna = t0 + 1s; nastepna <= koniec; nastepna += 1s) {
        while (Zegar::now() < nastepna)
            s.obserwator->obsluz(nastepna);
        const double gry = liczniki[0].sekundy();
        const double wzoru = liczniki[1].sekundy();
        const double xvfbTeraz = liczniki[2].sekundy();
        sekundyGry.push_back((gry - ostatniaGry) * 1e3);
        sekundyWzoru.push_back((wzoru - ostatniaWzoru) * 1e3);
        sekundyXvfb.push_back((xvfbTeraz - ostatniaXvfb) * 1e3);
        sekundyPamieci.push_back(przejdzPamiec(bufor));
        ostatniaGry = gry;
        ostatniaWzoru = wzoru;
        ostatniaXvfb = xvfbTeraz;
    }
    const double sciana = std::chrono::duration<double>(Zegar::now() - t0).count();
    for (int i = 0; i < 3; ++i) {
        cpu1[i] = liczniki[i].sekundy();
        budzenia1[i] = przelaczenia(pidy[i]);
    }
    const int klatki1[2] = {s.obserwator->klatki(oknoGry->id), s.obserwator->klatki(oknoWzoru->id)};

    s.obserwator->zamknij(oknoGry->id);
    s.obserwator->zamknij(oknoWzoru->id);
    if (!s.obserwator->koniec(pidGry, 15s))
        blad(gra.nazwa + ": did not end cleanly; its output:\n" + ogon(s.dziennik));
    if (!s.obserwator->koniec(pidWzoru, 15s))
        blad(wzor.nazwa + ": did not end cleanly; its output:\n" + ogon(s.dziennik));

    const char *nazwy[3] = {"zebrulka", "Qt label ticking each s", "Xvfb (drawing for both)"};
    for (int i = 0; i < 3; ++i) {
        const double cpu = cpu1[i] - cpu0[i];
        std::printf("  %-24s %8.3f s CPU in %.1f s = %6.3f %% of one core, %6.1f wake-ups/s", nazwy[i], cpu, sciana,
                    100 * cpu / sciana, (budzenia1[i] - budzenia0[i]) / sciana);
        if (i < 2)
            std::printf(", %d frames", klatki1[i] - klatki0[i]);
        std::printf("\n");
    }
    std::printf(" CPU time in each second of the %d:\n", sekundy);
    const Rozklad naSekundeGry = Policz(sekundyGry);
    Wypisz("zebrulka", naSekundeGry, "ms", 2);
    Wypisz("Qt label ticking each s", Policz(sekundyWzoru), "ms", 2);
    Wypisz("Xvfb", Policz(sekundyXvfb), "ms", 2);
    Wypisz("the machine: a 32 MB page walk", Policz(sekundyPamieci), "ms", 2);
    // A second that costs ten times the median is the machine's doing, not the
    // program's: the same work ran in every other second.
    const auto ponad = [](const std::vector<double> &v) {
        const double prog = 10 * Policz(v).mediana;
        return std::count_if(v.begin(), v.end(), [&](double x) { return x > prog; });
    };
    std::printf("  seconds over 10x their median: zebrulka %ld, the ticking label %ld, the page walk %ld\n",
                long(ponad(sekundyGry)), long(ponad(sekundyWzoru)), long(ponad(sekundyPamieci)));
    const double procent = 100 * (cpu1[0] - cpu0[0]) / sciana;
    std::printf("  idle CPU of zebrulka under 0.5 %% of one core: %s (whole time %.3f %%, the ticking label's %.3f %%;"
                " at the median second's rate %.3f %%)\n",
                Ocena(procent < 0.5), procent, 100 * (cpu1[1] - cpu0[1]) / sciana, naSekundeGry.mediana / 10);
}

} // namespace

int main(int argc, char **argv)
{
    int przebiegi = 15;
    int sekundyBezczynnosci = 60;
    fs::path przenosny = ZEBRULKA_PORTABLE_DIR;
    fs::path minimalne = MINIMALNE_OKNO;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--przebiegi")
            przebiegi = std::atoi(argv[i + 1]);
        else if (a == "--bezczynnosc")
            sekundyBezczynnosci = std::atoi(argv[i + 1]);
        else if (a == "--przenosny")
            przenosny = argv[i + 1];
        else if (a == "--minimalne")
            minimalne = argv[i + 1];
        else
            blad("usage: bench_start [--przebiegi N] [--bezczynnosc S] [--przenosny DIR] [--minimalne EXE]");
    }
    if (przebiegi < 1 || !fs::is_regular_file(przenosny / "zebrulka") || !fs::is_regular_file(minimalne))
        blad("nothing to measure: build zebrulka, zebrulka_data and bench_minimalne_okno first");

    signal(SIGINT, naSygnal);
    signal(SIGTERM, naSygnal);
    char wzorzec[] = "/tmp/zebrulka-bench-XXXXXX";
    if (!mkdtemp(wzorzec))
        blad("no temporary folder");
    g_tymczasowy = wzorzec;
    std::strncpy(g_tymczasowyC, wzorzec, sizeof g_tymczasowyC - 1);
    const fs::path runtime = g_tymczasowy / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    // The game runs in a copy of its portable folder, as a player's would.
    const fs::path folder = g_tymczasowy / "Zebrulka";
    fs::copy(przenosny, folder, fs::copy_options::recursive);
    fs::remove(folder / "Zebrulka.ini");

    std::printf("Start-up and memory under Xvfb (%ld cores, load average %s)\n", sysconf(_SC_NPROCESSORS_ONLN),
                obciazenie().c_str());
    const Xvfb xvfb = uruchomXvfb(g_tymczasowy / "xvfb.log");
    Obserwator obserwator(xvfb.ekran);
    Srodowisko s{&obserwator, srodowisko(xvfb.ekran, runtime), g_tymczasowy / "programy.log"};

    Program gra{"zebrulka", folder / "zebrulka", {}, folder, "[Ustawienia]\r\nPierwszyRaz=0\r\n"};
    // Once, unmeasured, to warm the caches and to learn the size of the game's window.
    const Start rozgrzewka = przebieg(s, gra);
    Program wzor{"minimal Qt window",
                 minimalne,
                 {std::to_string(rozgrzewka.szerokosc), std::to_string(rozgrzewka.wysokosc)},
                 g_tymczasowy,
                 {}};
    przebieg(s, wzor);
    Program zTekstem{"window with menus and text",
                     minimalne,
                     {std::to_string(rozgrzewka.szerokosc), std::to_string(rozgrzewka.wysokosc), "tekst"},
                     g_tymczasowy,
                     {}};
    przebieg(s, zTekstem);
    std::printf("  window %d x %d; %d runs of each, in turn, after one unmeasured run of each\n", rozgrzewka.szerokosc,
                rozgrzewka.wysokosc, przebiegi);

    const Program *programy[3] = {&gra, &wzor, &zTekstem};
    std::vector<double> start[3], pamiec[3], cpu[3];
    for (int i = 0; i < przebiegi; ++i) {
        // Turning which goes first spreads a passing load over all three.
        for (int k = 0; k < 3; ++k) {
            const int p = (i + k) % 3;
            const Start wynik = przebieg(s, *programy[p]);
            start[p].push_back(wynik.ms);
            pamiec[p].push_back(wynik.pamiecMb);
            cpu[p].push_back(wynik.cpuMs);
        }
    }
    const auto wypiszWszystkie = [&](const std::vector<double>(&wartosci)[3], const char *jednostka) {
        for (int p = 0; p < 3; ++p)
            Wypisz(programy[p]->nazwa.c_str(), Policz(wartosci[p]), jednostka);
    };
    std::printf(" start-up to the first painted window:\n");
    wypiszWszystkie(start, "ms");
    wypiszStosunek("ratio to the minimal window", start[0], start[1], 1.25);
    wypiszOdniesienie("ratio to the window with text", start[0], start[2]);
    std::printf(" peak memory (ru_maxrss):\n");
    wypiszWszystkie(pamiec, "MB");
    wypiszStosunek("ratio to the minimal window", pamiec[0], pamiec[1], 1.25);
    wypiszOdniesienie("ratio to the window with text", pamiec[0], pamiec[2]);
    // Less at the mercy of other work on the machine than the wall-clock figure.
    std::printf(" CPU time of a whole run, start to exit (rusage):\n");
    wypiszWszystkie(cpu, "ms");
    wypiszOdniesienie("ratio to the minimal window", cpu[0], cpu[1]);
    wypiszOdniesienie("ratio to the window with text", cpu[0], cpu[2]);

    if (sekundyBezczynnosci > 0) {
        gra.ustawienia = "[Ustawienia]\r\nPierwszyRaz=0\r\nPokazujGodzine=1\r\n";
        // The peer here ticks as the game does: a label whose text changes every second.
        Program zegar{"Qt label ticking each s",
                      minimalne,
                      {std::to_string(rozgrzewka.szerokosc), std::to_string(rozgrzewka.wysokosc), "zegar"},
                      g_tymczasowy,
                      {}};
        bezczynnosc(s, gra, zegar, xvfb.pid, sekundyBezczynnosci);
    }
    std::printf("  load average at the end: %s\n", obciazenie().c_str());
    sprzatnij();
    return 0;
}
