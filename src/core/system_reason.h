#pragma once
// Why the system refused a file, in the game's language whatever the
// player's locale: the system's own words are English under most of them.
// The reasons a file's reader and writer meet alike; each says its own for
// a missing file or a missing right, which differ between the two. Rarer
// errors keep the system's number and text.
#include <cerrno>
#include <cstring>
#include <string>

namespace poekhali {

inline std::string SystemReason(int error) {
    switch (error) {
        case ENOTDIR: return "часть пути к нему — не папка";
        case EISDIR: return "это папка";
        case ENAMETOOLONG: return "слишком длинное имя";
        case ELOOP: return "слишком много символических ссылок на пути к нему";
        case EIO: return "ошибка ввода-вывода на диске";
        case EMFILE:
        case ENFILE: return "открыто слишком много файлов";
        case ENOMEM: return "не хватает памяти";
        case EROFS: return "файловая система только для чтения";
        case ENOSPC: return "на диске нет места";
        case EDQUOT: return "превышена дисковая квота";
        case EFBIG: return "файл больше, чем позволено (ulimit -f)";
        default: return "системная ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

}  // namespace poekhali
