// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading KOVAR.PRM: the file's content within a bound, then its items.

#include "FichierParametres.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool EstBlanc(char c) {
  return c == ' ' || c == '\t';
}

std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
  return t;
}

// One line: items separated by commas, a comma inside double quotes being part
// of its item. A blank line gives no item, nor does a comma that ends the
// line; two commas with nothing between give an empty item.
void LireLigne(std::string_view ligne, std::vector<std::string>& elements) {
  if (SansBlancs(ligne).empty()) return;
  std::vector<std::string_view> morceaux;
  bool entreGuillemets = false;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    if (ligne[i] == '"') entreGuillemets = !entreGuillemets;
    if (ligne[i] == ',' && !entreGuillemets) {
      morceaux.push_back(ligne.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  morceaux.push_back(ligne.substr(debut));
  if (morceaux.size() > 1 && SansBlancs(morceaux.back()).empty()) morceaux.pop_back();
  for (std::string_view morceau : morceaux) {
    if (elements.size() == kElementsParametres) return;
    std::string_view element = SansBlancs(morceau);
    if (element.size() >= 2 && element.front() == '"' && element.back() == '"')
      element = element.substr(1, element.size() - 2);
    elements.emplace_back(element);
  }
}

[[noreturn]] void Refuser(const std::string& chemin, const std::string& raison) {
  throw ErreurParametres("Le fichier « " + chemin + " » " + raison);
}

// Closes the file on every way out.
class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::vector<std::string> ElementsParametres(std::string_view contenu) {
  constexpr std::string_view kMarque = "\xEF\xBB\xBF";
  if (contenu.substr(0, kMarque.size()) == kMarque) contenu.remove_prefix(kMarque.size());
  std::vector<std::string> elements;
  while (!contenu.empty() && elements.size() < kElementsParametres) {
    const std::size_t fin = contenu.find_first_of("\r\n");
    LireLigne(contenu.substr(0, fin), elements);
    if (fin == std::string_view::npos) break;
    contenu.remove_prefix(fin + 1);
  }
  return elements;
}

std::string LireFichierParametres(const std::string& chemin) {
  // Not blocking, so that a named pipe in the file's place cannot hang the
  // opening; what it is, is known only once open, from the open file itself.
  Descripteur fichier(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fichier.fd() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) Refuser(chemin, "est introuvable.");
    Refuser(chemin, "ne peut pas être lu.");
  }
  struct stat etat {};
  if (::fstat(fichier.fd(), &etat) != 0) Refuser(chemin, "ne peut pas être lu.");
  if (S_ISDIR(etat.st_mode)) Refuser(chemin, "est un dossier, pas un fichier.");
  if (S_ISFIFO(etat.st_mode)) Refuser(chemin, "est un tube nommé, pas un fichier.");
  if (S_ISCHR(etat.st_mode) || S_ISBLK(etat.st_mode))
    Refuser(chemin, "est un périphérique, pas un fichier.");
  if (!S_ISREG(etat.st_mode)) Refuser(chemin, "n'est pas un fichier ordinaire.");

  std::string contenu(kTailleMaxParametres, '\0');
  std::size_t lus = 0;
  while (lus < contenu.size()) {
    const ssize_t n = ::read(fichier.fd(), contenu.data() + lus, contenu.size() - lus);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Refuser(chemin, "ne peut pas être lu.");
    if (n == 0) break;
    lus += static_cast<std::size_t>(n);
  }
  contenu.resize(lus);
  return contenu;
}
