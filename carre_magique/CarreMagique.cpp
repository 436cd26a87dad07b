// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Carré Magique": reading the board, matching numbers against
// the lines, the player's moves and the computer's.

#include "CarreMagique.h"

#include <cmath>
#include <optional>
#include <vector>

#include "Calculs.h"
#include "Echec.h"
#include "FichierParametres.h"
#include "Nombres.h"

namespace {

// ---- Helpers ----

const char* const kDepartInvalide = "Chiffre de Départ invalide";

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

// Character p (from 1) of a UTF-8 text, empty beyond its end.
std::string Caractere(const std::string& t, int p) {
  std::size_t i = 0;
  for (int n = 1; i < t.size(); ++n) {
    std::size_t fin = i + 1;
    while (fin < t.size() && (static_cast<unsigned char>(t[fin]) & 0xC0) == 0x80) ++fin;
    if (n == p) return t.substr(i, fin - i);
    i = fin;
  }
  return "";
}

// `n` changed by operation j (1 to 4, "+-*/") with digit d.
double Calcul(double n, int j, int d) {
  switch (j) {
    case 1:
      return n + d;
    case 2:
      return n - d;
    case 3:
      return n * d;
    default:
      return n / d;
  }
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

void CarreMagique::NouvellePartie(const std::string& repertoire) {
  const std::string chemin = repertoire + "KOVAR.PRM";
  const std::string contenu = LireFichierParametres(chemin);
  const std::vector<std::string> elements = ElementsParametres(contenu);
  if (elements.size() < kElementsParametres)
    throw ErreurParametres(TropCourt(chemin, elements.size(), contenu.size()));

  for (int i = 1; i <= 5; ++i) {
    Grille(1, i) = Grille(5, i) = ".";
    if (i >= 2 && i <= 4) Grille(i, 1) = Grille(i, 5) = ".";
  }
  Scores(1) = Scores(2) = 0;
  auto element = elements.begin();
  for (int ligne = 2; ligne <= 4; ++ligne)
    for (int colonne = 2; colonne <= 4; ++colonne, ++element) {
      const std::optional<double> nombre = NombreDuFichier(*element);
      Grille(ligne, colonne) = nombre ? Valeur(*nombre) : Valeur(*element);
    }
  for (int k = 1; k <= 8; ++k, ++element) Lignes(k) = *element;
  Nombre = 0;
  LignesPrises = 0;
  Etat = -1;
}

// ---- The player's moves and the lines ----

void CarreMagique::ChoisirOperation(int indice) {
  Operation = Signe(indice + 1);
  IndiceOperation = indice;
}

void CarreMagique::ChoisirChiffre(int indice) {
  Chiffre = indice + 1;
}

int CarreMagique::ComparerLignes() {
  const std::string texte = TexteNombre(Nombre);
  if (texte.size() != 4) return 0;
  // A number shown with a fraction has no three digits to match, however short
  // its text; reading it back would also depend on the user's decimal
  // separator. One whose fraction lies beyond the digits shown (350.0000000000001
  // shows 350) is judged as it shows, and made whole below.
  if (texte.find('.') != std::string::npos) return 0;
  for (int k = 1; k <= 8; ++k) {
    if (Lignes(k) == kPrise) continue;
    const std::array<std::string, 3> c = {Caractere(Lignes(k), 1), Caractere(Lignes(k), 2),
                                          Caractere(Lignes(k), 3)};
    Nombre = ValeurStricte(TexteNombre(Nombre).substr(1, 3));  // drops a minus sign
    const std::string chiffres = TexteCourt(Nombre);
    int trouves = 0;
    std::array<bool, 3> compte{};  // each character of the line counts once
    for (int p = 1; p <= 3; ++p) {
      const std::string x = Caractere(chiffres, p);
      for (std::size_t i = 0; i < c.size(); ++i) {
        if (compte[i] || c[i] != x) continue;
        if (++trouves == 3) return k;
        compte[i] = true;
        break;
      }
    }
  }
  return 0;
}

CoupJoueur CarreMagique::JouerCoup() {
  if (Chiffre <= 0) return {};
  double nouveau = Nombre;
  const std::size_t j =
      Operation.empty() ? std::string::npos : std::string(kSignes).find(Operation);
  if (j != std::string::npos) {
    if (j == 3 && !Divisible(Nombre, Chiffre))
      return {.issue = Issue::Refuse, .message = "non divisible"};
    nouveau = Calcul(Nombre, static_cast<int>(j) + 1, Chiffre);
    // Repeated products would leave the range of a double: refused like a
    // division that does not come out whole.
    if (!std::isfinite(nouveau)) return {.issue = Issue::Refuse, .message = "nombre trop grand"};
  }
  Nombre = nouveau;
  JoueurCourant = 1;
  const int chiffre = Chiffre;
  Chiffre = 0;
  return {.issue = Issue::Joue, .chiffre = chiffre, .fin = TerminerCoup()};
}

Depart CarreMagique::ValiderDepart(const std::string& texte) {
  double valeur = 0;
  try {
    valeur = ValeurTexte(texte);
  } catch (const Echec&) {  // beyond the range of a double
    return {.message = kDepartInvalide};
  }
  Nombre = valeur;
  if (ComparerLignes() != 0) return {.message = kDepartInvalide};
  Etat = 0;
  return {.issue = Issue::Joue};
}

FinDeCoup CarreMagique::TerminerCoup() {
  FinDeCoup fin{.texteNombre = TexteCourt(Nombre)};
  if (const int k = ComparerLignes(); k != 0) {
    Lignes(k) = kPrise;
    Scores(JoueurCourant) += 1;
    fin.ligne = k;
    fin.camp = JoueurCourant;
    ++LignesPrises;
  }
  if (LignesPrises >= 8) {
    fin.partieFinie = true;
    fin.message = Scores(1) > Scores(2)   ? "Vous gagnez"
                  : Scores(1) < Scores(2) ? "Je gagne"
                                          : "** égalité **";
  }
  return fin;
}

// ---- The computer ----

Depart CarreMagique::TirerDepart() {
  Nombre = EntierAuHasard(900, 100);
  if (ComparerLignes() != 0) return {};
  Etat = 0;
  return {.issue = Issue::Joue};
}

std::optional<CalculChoisi> CarreMagique::ChercherCoup() const {
  // The comparison changes the number it compares: each candidate is tried on
  // a copy of the game.
  CarreMagique essai = *this;
  for (int j = 1; j <= 4; ++j)
    for (int d = 1; d <= 9; ++d) {
      if (!Autorise(Nombre, j, d)) continue;
      essai.Nombre = Calcul(Nombre, j, d);
      if (TexteNombre(essai.Nombre).size() == 4 && essai.ComparerLignes() != 0)
        return CalculChoisi{.operation = j, .chiffre = d, .nombre = essai.Nombre};
    }
  return std::nullopt;
}

CoupMachine CarreMagique::CoupOrdinateur() {
  int operation = 0, chiffre = 0;
  if (const std::optional<CalculChoisi> coup = ChercherCoup()) {
    JoueurCourant = 2;
    operation = coup->operation;
    chiffre = coup->chiffre;
    Nombre = coup->nombre;
  } else {
    // Nothing takes a line: a random move. "+" is always allowed, so the
    // draws end.
    do {
      chiffre = EntierAuHasard(9, 1);
      operation = EntierAuHasard(4, 1);
    } while (!Autorise(Nombre, operation, chiffre));
    Nombre = Calcul(Nombre, operation, chiffre);
  }
  const std::string message = "J'ai joué " + Signe(operation) + TexteNombre(chiffre);
  return {.message = message, .fin = TerminerCoup()};
}
