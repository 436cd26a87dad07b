// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Carré Magique": reading the board, matching numbers against
// the lines, the player's moves and the computer's.

#include "CarreMagique.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Calculs.h"
#include "Echec.h"
#include "FichierParametres.h"
#include "Nombres.h"

namespace {

// ---- Helpers ----

bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// A file item is a number when the whole of it is one, written with "." as
// the file's decimal point whatever the user's format.
std::optional<double> NombreDuFichier(const std::string& t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t chiffres = 0;
  for (; i < t.size() && EstChiffre(t[i]); ++i) ++chiffres;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && EstChiffre(t[i]); ++i) ++chiffres;
  if (chiffres == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t exposant = i;
    while (i < t.size() && EstChiffre(t[i])) ++i;
    if (i == exposant) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  try {
    return ValeurTexte(t);
  } catch (const Echec&) {  // beyond the range of a double: kept as text
    return std::nullopt;
  }
}

std::string TropCourt(const std::string& chemin, std::size_t n, std::size_t taille) {
  if (taille >= kTailleMaxParametres)
    return "Le fichier « " + chemin + " » ne donne pas ses dix-sept éléments dans ses " +
           std::to_string(kTailleMaxParametres / 1024) + " premiers Kio.";
  const std::string combien = n == 0   ? "ne contient aucun élément"
                              : n == 1 ? "ne contient qu'un élément"
                                       : "ne contient que " + std::to_string(n) + " éléments";
  return "Le fichier « " + chemin + " » " + combien + " ; il en faut dix-sept.";
}

// The whole number 100 to 999 that a three-digit number shows, without its
// sign; 0 for a number shown otherwise. A number shown with a fraction has no
// three digits, however short its text; one whose fraction lies beyond the
// digits shown (350.0000000000001 shows 350) is judged as it shows. Whole
// numbers, all a game makes, are read without a text.
int TroisChiffres(double nombre) {
  if (std::isfinite(nombre) && nombre == std::floor(nombre)) {
    const double grandeur = std::fabs(nombre);
    return grandeur >= 100 && grandeur <= 999 ? static_cast<int>(grandeur) : 0;
  }
  const std::string texte = TexteNombre(nombre);
  if (texte.size() != 4 || texte.find('.') != std::string::npos) return 0;
  return static_cast<int>(ValeurStricte(texte.substr(1, 3)));
}

// The three digits in increasing order.
std::array<char, 3> Trie(std::array<char, 3> c) {
  if (c[0] > c[1]) std::swap(c[0], c[1]);
  if (c[1] > c[2]) std::swap(c[1], c[2]);
  if (c[0] > c[1]) std::swap(c[0], c[1]);
  return c;
}

// Whether the first three characters of a line's text are the three digits,
// in any order, each character counting once. A character that is not a digit
// matches none, nor does a digit that a stray continuation byte follows.
bool Prend(const std::string& ligne, const std::array<char, 3>& chiffres) {
  if (ligne.size() < 3 || !EstChiffre(ligne[0]) || !EstChiffre(ligne[1]) || !EstChiffre(ligne[2]))
    return false;
  if (ligne.size() > 3 && (static_cast<unsigned char>(ligne[3]) & 0xC0) == 0x80) return false;
  return Trie({ligne[0], ligne[1], ligne[2]}) == chiffres;
}

// `n` changed by operation j (1 to 4, "+-*/") with digit d.
double Calcul(double n, int j, int d) {
  return Operer(j, n, d, [](double a, int b) { return a / b; });
}

bool Divisible(double n, int d) {
  return PartieEntiere(n / d) == n / d;
}

// The computer's restrictions: it never subtracts a digit as large as the
// number, divides only when it comes out whole, and never leaves the range of
// a double.
bool Autorise(double n, int j, int d) {
  if (j == 2 && d >= n) return false;
  if (j == 4 && !Divisible(n, d)) return false;
  return std::isfinite(Calcul(n, j, d));
}

}  // namespace

// ---- A new game ----

Debut CarreMagique::NouvellePartie(const std::string& repertoire) {
  const std::string chemin = repertoire + "KOVAR.PRM";
  const std::string contenu = LireFichierParametres(chemin);
  const std::vector<std::string> elements = ElementsParametres(contenu);
  if (elements.size() < kElementsParametres)
    throw ErreurParametres(TropCourt(chemin, elements.size(), contenu.size()));

  for (int i = 1; i <= 5; ++i) {
    grille_(1, i) = grille_(5, i) = ".";
    if (i >= 2 && i <= 4) grille_(i, 1) = grille_(i, 5) = ".";
  }
  scores_(1) = scores_(2) = 0;
  prisePar_ = {};
  auto element = elements.begin();
  for (int ligne = 2; ligne <= 4; ++ligne)
    for (int colonne = 2; colonne <= 4; ++colonne, ++element) {
      const std::optional<double> nombre = NombreDuFichier(*element);
      grille_(ligne, colonne) = nombre ? Valeur(*nombre) : Valeur(*element);
    }
  for (int k = 1; k <= 8; ++k, ++element) lignes_(k) = *element;
  nombre_ = 0;
  lignesPrises_ = 0;
  etat_ = -1;
  trait_ = QuiJoue::Personne;
  return {.message = "Choisir qui joue en 1er"};
}

// ---- The player's moves and the lines ----

Issue CarreMagique::ChoisirOperation(int indice) {
  if (indice < 0 || indice > 3) return Issue::Refuse;
  operation_ = Signe(indice + 1);
  indiceOperation_ = indice;
  return Issue::Joue;
}

Issue CarreMagique::ChoisirChiffre(int indice) {
  if (indice < 0 || indice > 8) return Issue::Refuse;
  chiffre_ = indice + 1;
  return Issue::Joue;
}

Choix CarreMagique::Choisir(QuiJoue camp) {
  if (camp != QuiJoue::Vous && camp != QuiJoue::Moi) return {};
  Choix choix{.issue = camp == trait_ ? Issue::SansEffet : Issue::Joue};
  trait_ = camp;
  if (etat_ == -1 && camp == QuiJoue::Vous) {
    // Asked again each time, after a refused number too.
    choix.issue = Issue::Joue;
    choix.suite = Suite::DonnerDepart;
    choix.message = "Donner le chiffre de départ";
  } else if (etat_ == -1) {
    choix.suite = Suite::TirerDepart;
  } else {
    choix.suite = camp == QuiJoue::Vous ? Suite::AVous : Suite::AMoi;
  }
  return choix;
}

Comparaison CarreMagique::ComparerLignes(double nombre) const {
  const int n = TroisChiffres(nombre);
  if (n == 0) return {.nombre = nombre};
  const std::array<char, 3> chiffres =
      Trie({static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
            static_cast<char>('0' + n % 10)});
  Comparaison comparaison{.nombre = nombre};
  for (int k = 1; k <= 8; ++k) {
    if (lignes_(k) == kPrise) continue;
    comparaison.nombre = n;  // drops a minus sign, once a line is compared
    if (Prend(lignes_(k), chiffres)) {
      comparaison.ligne = k;
      break;
    }
  }
  return comparaison;
}

CoupJoueur CarreMagique::JouerCoup() {
  if (chiffre_ <= 0) return {};
  // Out of turn: the computer is to play, which it does within the click
  // that gave it the turn, so a window never meets this.
  if (etat_ == 0 && trait_ == QuiJoue::Moi) return {.issue = Issue::Refuse};
  double nouveau = nombre_;
  const std::size_t j =
      operation_.empty() ? std::string::npos : std::string(kSignes).find(operation_);
  if (j != std::string::npos) {
    if (j == 3 && !Divisible(nombre_, chiffre_))
      return {.issue = Issue::Refuse, .message = "non divisible"};
    nouveau = Calcul(nombre_, static_cast<int>(j) + 1, chiffre_);
    // Repeated products would leave the range of a double: refused like a
    // division that does not come out whole.
    if (!std::isfinite(nouveau)) return {.issue = Issue::Refuse, .message = "nombre trop grand"};
  }
  nombre_ = nouveau;
  joueurCourant_ = 1;
  const int chiffre = chiffre_;
  chiffre_ = 0;
  const FinDeCoup fin = TerminerCoup();
  // Whoever was not "Vous" hands the turn to the player, who before a start
  // number is then asked for it.
  if (!fin.partieFinie) trait_ = trait_ == QuiJoue::Vous ? QuiJoue::Moi : QuiJoue::Vous;
  return {.issue = Issue::Joue, .chiffre = chiffre, .fin = fin};
}

Depart CarreMagique::ValiderDepart(const std::string& texte) {
  if (etat_ != -1) return {};
  double valeur = 0;
  try {
    valeur = ValeurTexte(texte);
  } catch (const Echec&) {  // beyond the range of a double
    return {.message = kDepartInvalide};
  }
  const Comparaison comparaison = ComparerLignes(valeur);
  // Refused, the number typed still stands: it is the one the window shows,
  // so a move played before any start works on it.
  nombre_ = comparaison.nombre;
  if (comparaison.ligne != 0) return {.message = kDepartInvalide};
  etat_ = 0;
  trait_ = QuiJoue::Moi;
  return {
      .issue = Issue::Joue, .partieFinie = lignesPrises_ >= 8, .texteNombre = TexteCourt(nombre_)};
}

FinDeCoup CarreMagique::TerminerCoup() {
  FinDeCoup fin{.texteNombre = TexteCourt(nombre_)};
  const Comparaison comparaison = ComparerLignes(nombre_);
  nombre_ = comparaison.nombre;
  if (const int k = comparaison.ligne; k != 0) {
    lignes_(k) = kPrise;
    scores_(joueurCourant_) += 1;
    fin.ligne = k;
    fin.camp = joueurCourant_ == 1 ? QuiJoue::Vous : QuiJoue::Moi;
    prisePar_(k) = joueurCourant_;
    fin.annonce = (joueurCourant_ == 1 ? "Vous prenez " : "Je prends ") + NomLigne(k);
    fin.prise = NomLigne(k) + (joueurCourant_ == 1 ? " prise par vous" : " prise par moi");
    ++lignesPrises_;
  }
  if (lignesPrises_ >= 8) {
    fin.partieFinie = true;
    fin.message = Resultat();
    fin.decompte = Decompte();
  }
  return fin;
}

std::string CarreMagique::NomLigne(int ligne) {
  if (ligne < 1 || ligne > 8) throw std::out_of_range("ligne hors de 1 à 8");
  if (ligne <= 3) return "la ligne " + std::to_string(ligne + 1);
  if (ligne <= 6) return std::string("la colonne ") + static_cast<char>('A' + ligne - 3);
  return ligne == 7 ? "la diagonale de B2 à D4" : "la diagonale de D2 à B4";
}

std::string CarreMagique::Decompte() const {
  std::string decompte;
  for (int camp = 1; camp <= 2; ++camp) {
    std::string lignes;
    for (int k = 1; k <= 8; ++k)
      if (prisePar_(k) == camp) lignes += (lignes.empty() ? "" : ", ") + NomLigne(k);
    const int n = scores_(camp);
    decompte += std::string(camp == 1 ? "Vous " : " ; moi ") + std::to_string(n) +
                (n > 1 ? " lignes" : " ligne") + (lignes.empty() ? "" : " : " + lignes);
  }
  return decompte;
}

std::string CarreMagique::Situation() const {
  if (etat_ == -1)
    return trait_ == QuiJoue::Vous ? "Donnez le chiffre de départ."
                                   : "Choisissez qui joue en premier : Vous ou Moi.";
  std::string situation = lignesPrises_ >= 8       ? "Partie finie : " + Resultat() + ". "
                          : trait_ == QuiJoue::Moi ? std::string("À moi de jouer. ")
                                                   : std::string("À vous de jouer. ");
  situation += "Chiffre pour Calcul " + TexteCourt(nombre_) + ". " + Decompte() + ".";
  if (lignesPrises_ < 8)
    situation += " Reste" + std::string(lignesPrises_ == 7 ? " " : "nt ") +
                 std::to_string(8 - lignesPrises_) + (lignesPrises_ == 7 ? " ligne." : " lignes.");
  return situation;
}

std::string CarreMagique::Resultat(int vous, int moi) {
  return vous > moi ? "Vous gagnez" : vous < moi ? "Je gagne" : "** égalité **";
}

// ---- The computer ----

Depart CarreMagique::TirerDepart() {
  if (etat_ != -1 || trait_ != QuiJoue::Moi) return {};
  // A refused draw leaves the game as it was; the next draw is another one.
  const Comparaison comparaison = ComparerLignes(EntierAuHasard(900, 100));
  if (comparaison.ligne != 0) return {};
  nombre_ = comparaison.nombre;
  etat_ = 0;
  trait_ = QuiJoue::Vous;
  return {.issue = Issue::Joue,
          .partieFinie = lignesPrises_ >= 8,
          .message = "A vous",
          .texteNombre = TexteCourt(nombre_)};
}

std::optional<CalculChoisi> CarreMagique::ChercherCoup() const {
  for (int j = 1; j <= 4; ++j)
    for (int d = 1; d <= 9; ++d) {
      if (!Autorise(nombre_, j, d)) continue;
      const Comparaison comparaison = ComparerLignes(Calcul(nombre_, j, d));
      if (comparaison.ligne != 0)
        return CalculChoisi{.operation = j, .chiffre = d, .nombre = comparaison.nombre};
    }
  return std::nullopt;
}

CoupMachine CarreMagique::CoupOrdinateur() {
  if (etat_ != 0 || trait_ != QuiJoue::Moi) return {};
  int operation = 0, chiffre = 0;
  if (const std::optional<CalculChoisi> coup = ChercherCoup()) {
    joueurCourant_ = 2;
    operation = coup->operation;
    chiffre = coup->chiffre;
    nombre_ = coup->nombre;
  } else {
    // Nothing takes a line: a random move. "+" is always allowed, so the
    // draws end.
    do {
      chiffre = EntierAuHasard(9, 1);
      operation = EntierAuHasard(4, 1);
    } while (!Autorise(nombre_, operation, chiffre));
    nombre_ = Calcul(nombre_, operation, chiffre);
  }
  trait_ = QuiJoue::Vous;
  return {.issue = Issue::Joue,
          .reflexion = "Je réfléchis !!",
          .message = "J'ai joué " + Signe(operation) + TexteNombre(chiffre),
          .fin = TerminerCoup()};
}
