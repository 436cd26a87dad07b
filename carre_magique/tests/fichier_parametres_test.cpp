// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// KOVAR.PRM: how its items are read and what the board makes of them, and the
// file as it may really be found, each giving its clear message or a playable
// game, quickly, reading no more than a small bound.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "CarreMagique.h"
#include "EssaiCarre.h"
#include "FichierParametres.h"
#include "Nombres.h"
#include "PositionCarre.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> LignesDe(const CarreMagique& jeu) {
  std::vector<std::string> lignes;
  for (int k = 1; k <= 8; ++k) lignes.push_back(jeu.Lignes(k));
  return lignes;
}

std::vector<std::string> Textes(const CarreMagique& jeu) {
  std::vector<std::string> textes;
  for (int ligne = 1; ligne <= 5; ++ligne)
    for (int colonne = 1; colonne <= 5; ++colonne)
      textes.push_back(TexteCourt(jeu.Grille(ligne, colonne)));
  return textes;
}

std::string Remplacer(std::string texte, const std::string& quoi, const std::string& par) {
  for (std::size_t i = 0; (i = texte.find(quoi, i)) != std::string::npos; i += par.size())
    texte.replace(i, quoi.size(), par);
  return texte;
}

// Runs `f`, turning a hang into a failure: a hung call cannot be stopped, so
// the program ends.
template <class F>
void SansBlocage(const std::string& nom, F f) {
  auto fin = std::async(std::launch::async, f);
  if (fin.wait_for(std::chrono::seconds(60)) == std::future_status::timeout) {
    std::fprintf(stderr, "%s: still running after 60 s\n", nom.c_str());
    std::_Exit(EXIT_FAILURE);
  }
  fin.get();
}

// What opening a game in `dossier` says: nothing when it opens.
std::string Ouvrir(CarreMagique& jeu, const DossierEssai& dossier) {
  try {
    jeu.NouvellePartie(dossier.repertoire());
    return "";
  } catch (const ErreurParametres& erreur) {
    return erreur.what();
  }
}

// Permissions do not bind root: what `nobody` is told, opening the game in a
// child process once the folder and its file are given to that user. Nothing,
// and the reason, when that cannot be arranged.
std::optional<std::string> OuvrirCommeNobody(const DossierEssai& dossier, std::string& raison) {
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) {
    raison = "there is no user nobody";
    return std::nullopt;
  }
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  for (const std::string& chemin : {dossier.repertoire(), dossier.fichier()}) {
    if (::chown(chemin.c_str(), uid, gid) != 0) {
      raison = "cannot give " + chemin + " to nobody";
      return std::nullopt;
    }
  }
  const std::string parent = fs::path(dossier.fichier()).parent_path().parent_path().string();
  int tube[2];
  if (::pipe(tube) != 0) {
    raison = "no pipe";
    return std::nullopt;
  }
  const pid_t enfant = ::fork();
  if (enfant < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    raison = "no child process";
    return std::nullopt;
  }
  if (enfant == 0) {
    // "!" and why it could not run, or "=" and what the game said.
    std::string reponse;
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
      reponse = "!cannot become nobody";
    } else if (::access(parent.c_str(), X_OK) != 0) {
      reponse = "!nobody cannot reach " + parent;
    } else {
      CarreMagique jeu;
      reponse = "=" + Ouvrir(jeu, dossier);
    }
    for (std::size_t ecrits = 0; ecrits < reponse.size();) {
      const ssize_t n = ::write(tube[1], reponse.data() + ecrits, reponse.size() - ecrits);
      if (n <= 0) break;
      ecrits += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tube[1]);
  std::string reponse;
  char tampon[512];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
    reponse.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(enfant, &etat, 0);
  if (!reponse.empty() && reponse[0] == '!') {
    raison = reponse.substr(1);
    return std::nullopt;
  }
  // A child that died says so, and fails the case.
  if (reponse.empty() || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
    return "the child process ended with status " + std::to_string(etat);
  return reponse.substr(1);
}

const std::string kCarreFichier = kCarre;
const std::vector<std::string> kLignes = {"816", "357", "492", "834", "159", "672", "852", "654"};

using FichierParametres = Essai;

TEST_F(FichierParametres, HostileFilesGiveAClearMessageOrAPlayableGame) {
#ifdef __EMSCRIPTEN__
  // The browser build reads KOVAR.PRM from memory; node's emulation of the
  // machine's files blocks on some of these (pipes, devices, huge files).
  GTEST_SKIP() << "hostile files are the desktop's concern";
#endif
  struct Cas {
    const char* nom;
    std::function<void(const DossierEssai&)> preparer;
    std::string message;        // empty: a playable game
    std::string centre = "5";   // then the square's middle cell as shown
    bool lecteurPrive = false;  // needs a user whom permissions bind
  };
  auto ecrire = [](std::string contenu) {
    return [contenu](const DossierEssai& d) { d.Ecrire(contenu); };
  };
  const std::vector<Cas> cas = {
      {"missing", [](const DossierEssai&) {}, "est introuvable."},
      {"0 bytes", ecrire(""), "ne contient aucun élément ; il en faut dix-sept."},
      {"blanks only", ecrire(" \t\n\r\n  \r"), "ne contient aucun élément ; il en faut dix-sept."},
      {"16 items", ecrire("8,1,6,3,5,7,4,9,2,816,357,492,834,159,672,852\n"),
       "ne contient que 16 éléments ; il en faut dix-sept."},
      {"17 items then megabytes", ecrire(kCarreFichier + std::string(3 << 20, '9')), ""},
      {"one enormous line", ecrire(std::string(2 << 20, 'x')),
       "ne donne pas ses dix-sept éléments dans ses 64 premiers Kio."},
      {"NUL bytes", ecrire(Remplacer(kCarreFichier, "3,5,7", std::string("3,5\0,7", 6))), "",
       std::string("5\0", 2)},
      {"invalid UTF-8", ecrire(Remplacer(kCarreFichier, "3,5,7", "3,\xC3\xFF,7")), "", "\xC3\xFF"},
      {"byte-order mark", ecrire("\xEF\xBB\xBF\"8\"" + kCarreFichier.substr(1)), ""},
      {"CR-only line ends", ecrire(Remplacer(kCarreFichier, "\n", "\r")), ""},
      {"quote left open", ecrire("\"8,1,6\n" + kCarreFichier.substr(6)),
       "ne contient que 15 éléments ; il en faut dix-sept."},
      {"quote never opened", ecrire(Remplacer(kCarreFichier, "3,5,7\n", "3,5\"\n7,")), "", "5\""},
      {"quote never closed", ecrire(Remplacer(kCarreFichier, "3,5,7\n", "3,\"5\n7,")), "", "\"5"},
      {"folder", [](const DossierEssai& d) { fs::create_directory(d.fichier()); },
       "est un dossier, pas un fichier."},
      {"named pipe", [](const DossierEssai& d) { ASSERT_EQ(mkfifo(d.fichier().c_str(), 0600), 0); },
       "est un tube nommé, pas un fichier."},
      {"device", [](const DossierEssai& d) { fs::create_symlink("/dev/null", d.fichier()); },
       "est un périphérique, pas un fichier."},
      {"unreadable file",
       [](const DossierEssai& d) {
         d.Ecrire(kCarre);
         fs::permissions(d.fichier(), fs::perms::none);
       },
       "ne peut pas être lu.", "5", true},
      {"folder that cannot be entered",
       [](const DossierEssai& d) {
         d.Ecrire(kCarre);
         fs::permissions(d.repertoire(), fs::perms::none);
       },
       "ne peut pas être lu.", "5", true},
  };
  std::vector<std::string> nonJoues;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierEssai dossier;
    c.preparer(dossier);
    CarreMagique jeu;
    SansBlocage(c.nom, [&] {
      std::string raison;
      const std::optional<std::string> message = c.lecteurPrive && geteuid() == 0
                                                     ? OuvrirCommeNobody(dossier, raison)
                                                     : Ouvrir(jeu, dossier);
      if (!message) {
        nonJoues.push_back(std::string(c.nom) + " (" + raison + ")");
        return;
      }
      EXPECT_EQ(*message,
                c.message.empty() ? "" : "Le fichier « " + dossier.fichier() + " » " + c.message);
      std::error_code erreur;
      if (fs::is_regular_file(dossier.fichier(), erreur) && !c.lecteurPrive) {
        EXPECT_LE(LireFichierParametres(dossier.fichier()).size(), kTailleMaxParametres);
      }
    });
    fs::permissions(dossier.repertoire(), fs::perms::owner_all);
    if (!c.message.empty()) continue;

    EXPECT_EQ(TexteCourt(jeu.Grille(3, 3)), c.centre);
    EXPECT_EQ(TexteCourt(jeu.Grille(2, 2)), "8");
    EXPECT_EQ(LignesDe(jeu), kLignes);
    // Played: 350 is accepted and the computer takes line 2 with 350 + 7.
    ASSERT_EQ(jeu.ValiderDepart("350").issue, Issue::Joue);
    EXPECT_EQ(jeu.CoupOrdinateur().fin.ligne, 2);
  }
  if (!nonJoues.empty()) {
    std::string noms;
    for (const std::string& nom : nonJoues) noms += (noms.empty() ? "" : ", ") + nom;
    GTEST_SKIP() << "not run: " << noms;
  }
}

// ---- Items and what they become ----

using CarreMagiqueFichier = Essai;

TEST_F(CarreMagiqueFichier, ItemsInAnyMixOfCommasLineBreaksBlanksAndQuotes) {
  DossierEssai dossier;
  dossier.Ecrire(
      "  07 , \"1\",6\r\n"
      "\n"
      "3,\"a,b\"   ,\r"
      "  7  \n"
      "4,9,2,\"816\",\" 357 \",\r\n"
      ",x,834,159\n"
      "672,852,654,999,\"encore\n");
  CarreMagique jeu;
  jeu.NouvellePartie(dossier.repertoire());
  const std::vector<std::string> attendu = {
      ".", ".", ".",   ".", ".",  //
      ".", "7", "1",   "6", ".",  // 07 read as a number, quotes dropped
      ".", "3", "a,b", "7", ".",  // a comma inside quotes belongs to its item
      ".", "4", "9",   "2", ".",  //
      ".", ".", ".",   ".", "."};
  EXPECT_EQ(Textes(jeu), attendu);
  EXPECT_TRUE(jeu.Grille(2, 2).estNombre());
  EXPECT_TRUE(jeu.Grille(3, 3).estTexte());
  // A comma that ends a line adds nothing; one that begins a line gives an
  // empty item; blanks inside quotes stay; the eighteenth item is not read.
  EXPECT_EQ(LignesDe(jeu),
            (std::vector<std::string>{"816", " 357 ", "", "x", "834", "159", "672", "852"}));
  EXPECT_EQ(jeu.Scores(1), 0);
  EXPECT_EQ(jeu.Scores(2), 0);
  EXPECT_EQ(jeu.LignesPrises(), 0);
  EXPECT_EQ(jeu.Nombre(), 0);
  EXPECT_EQ(jeu.Etat(), -1);
}

TEST_F(CarreMagiqueFichier, LineItemsStayTextsAndOtherItemsShowUnchanged) {
  // A square item that reads as a number whole is shown as that number; "."
  // is the decimal point of the file.
  struct Cas {
    std::string element;
    std::string affiche;
  };
  const std::vector<Cas> cas = {
      {"-1.50", "-1.5"}, {"1e999", "1e999"},  // past a double: kept as written
      {"+2", "2"},       {"x1", "x1"},       {"1.", "1"},    {".5", "0.5"},
      {"3e1", "30"},     {"1 2", "1 2"},     {"\"\"", ""},   {"1e+0", "1"},
      {"5e-1", "0.5"},   {"1e+", "1e+"},     {"1e-", "1e-"}, {"1e+-1", "1e+-1"},
  };
  DossierEssai dossier;
  CarreMagique jeu;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.element);
    dossier.Ecrire(c.element + ",1,6\n3,5,7\n4,9,2\n007,08,09,10,11,12,13,14\n");
    jeu.NouvellePartie(dossier.repertoire());
    EXPECT_EQ(TexteCourt(jeu.Grille(2, 2)), c.affiche);
    EXPECT_EQ(jeu.Lignes(1), "007");
    EXPECT_EQ(jeu.Lignes(8), "14");
  }
}

TEST_F(CarreMagiqueFichier, AFileThatCannotGiveSeventeenItemsLeavesTheGameAsItWas) {
  struct Cas {
    const char* nom;
    std::function<void(const DossierEssai&)> preparer;
    std::string fin;
  };
  const std::vector<Cas> cas = {
      {"absent", [](const DossierEssai&) {}, "» est introuvable."},
      {"dossier", [](const DossierEssai& d) { std::filesystem::create_directory(d.fichier()); },
       "» est un dossier, pas un fichier."},
      {"vide", [](const DossierEssai& d) { d.Ecrire(" \n\n"); },
       "» ne contient aucun élément ; il en faut dix-sept."},
      {"un", [](const DossierEssai& d) { d.Ecrire("8"); },
       "» ne contient qu'un élément ; il en faut dix-sept."},
      {"seize",
       [](const DossierEssai& d) { d.Ecrire("8,1,6,3,5,7,4,9,2,816,357,492,834,159,672,852"); },
       "» ne contient que 16 éléments ; il en faut dix-sept."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierEssai bon, mauvais;
    bon.Ecrire(kCarre);
    c.preparer(mauvais);
    CarreMagique jeu;
    jeu.NouvellePartie(bon.repertoire());
    PositionCarre::EnCours(jeu, 158, QuiJoue::Vous);  // + 1 takes line 5, 159
    jeu.ChoisirOperation(0);
    jeu.ChoisirChiffre(0);
    ASSERT_EQ(jeu.JouerCoup().fin.ligne, 5);
    const CarreMagique avant = jeu;
    try {
      jeu.NouvellePartie(mauvais.repertoire());
      ADD_FAILURE() << "no failure";
    } catch (const ErreurParametres& erreur) {
      EXPECT_EQ(std::string(erreur.what()), "Le fichier « " + mauvais.fichier() + " " + c.fin);
    }
    EXPECT_EQ(jeu, avant);
  }
}

TEST_F(CarreMagiqueFichier, TheFileBesideTheProgramIsAMagicSquareWithItsLines) {
  CarreMagique jeu;
  jeu.NouvellePartie(DOSSIER_PROGRAMME);
  auto chiffre = [&](int cellule) {
    return static_cast<int>(jeu.Grille(cellule / 5 + 1, cellule % 5 + 1).enDouble());
  };
  const int lignes[8][3] = {{6, 7, 8},   {11, 12, 13}, {16, 17, 18}, {6, 11, 16},
                            {7, 12, 17}, {8, 13, 18},  {6, 12, 18},  {8, 12, 16}};
  std::vector<int> chiffres;
  for (int cellule : {6, 7, 8, 11, 12, 13, 16, 17, 18}) chiffres.push_back(chiffre(cellule));
  std::sort(chiffres.begin(), chiffres.end());
  EXPECT_EQ(chiffres, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int k = 1; k <= 8; ++k) {
    std::string cellules;
    int somme = 0;
    for (int cellule : lignes[k - 1]) {
      cellules += std::to_string(chiffre(cellule));
      somme += chiffre(cellule);
    }
    std::string texte = jeu.Lignes(k);
    std::sort(cellules.begin(), cellules.end());
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(somme, 15) << k;
    EXPECT_EQ(texte, cellules) << k;
  }
}

}  // namespace
