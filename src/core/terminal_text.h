#pragma once
// The game's messages on a terminal. They are written in UTF-8; a player
// whose locale uses another charset (ru_RU.KOI8-R, ru_RU.CP1251) has a
// terminal that reads that charset, where UTF-8 Russian is a row of stray
// letters. There the text is converted; a letter the charset lacks («, –)
// is written as near as it has (<<, -). Under UTF-8, and under the C locale
// (a terminal that never set one, which Qt too writes UTF-8 to), it goes out
// as it is.
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace poekhali {

// The charset of the locale the environment names (LC_ALL, LC_CTYPE, LANG),
// or "" when text needs no conversion. Read once, at the program's start:
// the first call sets the program's LC_CTYPE from the environment, as Qt
// does when it starts (a Qt that then changes it cannot change the answer).
inline const std::string& TerminalCharset() {
    static const std::string charset = [] {
        ::setlocale(LC_CTYPE, "");
        const std::string codeset = ::nl_langinfo(CODESET);
        return codeset == "UTF-8" || codeset == "ANSI_X3.4-1968" ? std::string() : codeset;
    }();
    return charset;
}

// UTF-8 text converted to `charset`; text it cannot convert stays as it was.
// An incomplete UTF-8 sequence at the end is left in `rest` when given.
inline std::string ConvertUtf8(std::string_view text, const std::string& charset, std::string* rest = nullptr) {
    if (charset.empty() || text.empty()) return std::string(text);
    const iconv_t cd = ::iconv_open((charset + "//TRANSLIT").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out(text.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        char* to = out.data() + used;
        std::size_t toLeft = out.size() - used;
        const std::size_t done = ::iconv(cd, &in, &inLeft, &to, &toLeft);
        const int error = errno;
        used = out.size() - toLeft;
        if (done != static_cast<std::size_t>(-1)) continue;
        if (error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        if (error == EINVAL && rest) break;  // the sequence goes on in the next piece
        // A byte that cannot be converted goes out as it is.
        if (used == out.size()) out.resize(out.size() * 2);
        out[used++] = *in++;
        --inLeft;
    }
    ::iconv_close(cd);
    if (rest) rest->assign(in, inLeft);
    out.resize(used);
    return out;
}

inline std::string ForTerminal(std::string_view utf8) { return ConvertUtf8(utf8, TerminalCharset()); }

// A stream's buffer that converts what passes through it, a line at a time,
// for a tool's std::cout and std::cerr: installed for the life of main,
// flushing what is left when it ends.
class TerminalStream {
public:
    explicit TerminalStream(std::ostream& stream) : stream_(stream), charset_(TerminalCharset()) {
        if (!charset_.empty()) {
            buffer_.target = stream.rdbuf();
            buffer_.charset = &charset_;
            stream.rdbuf(&buffer_);
        }
    }
    ~TerminalStream() {
        if (!charset_.empty()) {
            stream_.flush();
            buffer_.pubsync();
            stream_.rdbuf(buffer_.target);
        }
    }
    TerminalStream(const TerminalStream&) = delete;
    TerminalStream& operator=(const TerminalStream&) = delete;

private:
    struct Buffer final : std::streambuf {
        std::streambuf* target = nullptr;
        const std::string* charset = nullptr;
        std::string pending;
        int_type overflow(int_type c) override {
            if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
            pending += traits_type::to_char_type(c);
            if (c == '\n') return sync() == 0 ? c : traits_type::eof();
            return c;
        }
        int sync() override {
            std::string rest;
            const std::string out = ConvertUtf8(pending, *charset, &rest);
            pending = rest;
            if (target->sputn(out.data(), static_cast<std::streamsize>(out.size())) != static_cast<std::streamsize>(out.size()))
                return -1;
            return target->pubsync();
        }
    };
    std::ostream& stream_;
    std::string charset_;
    Buffer buffer_;
};

}  // namespace poekhali
