#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of "Carré Magique" that the tests start from, each reached
// through the game's own operations: a KOVAR.PRM written for it, a start
// number typed, then the player's and the computer's moves.

#include <cstdio>
#include <map>
#include <queue>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CarreMagique.h"
#include "EssaiCarre.h"

struct PositionCarre {
  // The lines of the square kCarre, line 1 to 8.
  static std::vector<std::pair<int, std::string>> LignesDuCarre() {
    return {{1, "816"}, {2, "357"}, {3, "492"}, {4, "834"},
            {5, "159"}, {6, "672"}, {7, "852"}, {8, "654"}};
  }

  // A new game on a file whose lines left are these, with these texts; the
  // others are taken in order, the first `vous` of them by the player, the
  // rest by the computer. A taken line k is written "77k": the player makes
  // 77k before the start number, and the computer, once the game is under
  // way, plays "+ 1" on 77k - 1, its first move in search order. With no line
  // for the computer, the start number is still to give.
  static void Restent(CarreMagique& jeu, const DossierEssai& dossier,
                      const std::vector<std::pair<int, std::string>>& lignes, int vous) {
    std::string contenu = "8,1,6\n3,5,7\n4,9,2\n";
    std::vector<int> prises;
    for (int k = 1; k <= 8; ++k) {
      std::string texte = "77" + std::to_string(k);
      bool reste = false;
      for (const auto& [ligne, sien] : lignes) {
        if (ligne != k) continue;
        texte = sien;
        reste = true;
      }
      if (!reste) prises.push_back(k);
      contenu += "\"" + texte + "\"" + (k == 8 ? "\n" : ",");
    }
    dossier.Ecrire(contenu);
    jeu.NouvellePartie(dossier.repertoire());
    for (std::size_t i = 0; i < prises.size(); ++i) {
      const int k = prises[i];
      Nombre(jeu, 769 + k);  // one below 77k
      if (static_cast<int>(i) < vous) {
        Jouer(jeu, 1, 1, k);
        continue;
      }
      if (jeu.Etat() == -1) {
        jeu.Choisir(QuiJoue::Vous);
        Demarrer(jeu, jeu.Nombre());
      }
      jeu.Choisir(QuiJoue::Moi);
      if (jeu.CoupOrdinateur().fin.ligne != k)
        throw std::logic_error("the computer did not take line " + std::to_string(k));
    }
  }

  // The number at `nombre` by the player's moves, each taking nothing, before
  // or during the game; the player keeps the turn by choosing "Vous" again.
  // Whole numbers only, within reach of a few moves.
  static void Nombre(CarreMagique& jeu, double nombre) {
    const double depart = jeu.Nombre();
    std::map<double, std::pair<double, std::pair<int, int>>> vers;  // number: previous, move
    std::queue<double> file;
    file.push(depart);
    vers[depart] = {depart, {0, 0}};
    while (!file.empty() && !vers.contains(nombre)) {
      const double n = file.front();
      file.pop();
      for (int j = 1; j <= 4; ++j)
        for (int d = 1; d <= 9; ++d) {
          if (j == 4 && static_cast<long long>(n) % d != 0) continue;
          const double brut = j == 1 ? n + d : j == 2 ? n - d : j == 3 ? n * d : n / d;
          const Comparaison comparaison = jeu.ComparerLignes(brut);
          const double suivant = comparaison.nombre;
          if (comparaison.ligne != 0 || suivant < -2000 || suivant > 2000 || vers.contains(suivant))
            continue;
          vers[suivant] = {n, {j, d}};
          file.push(suivant);
        }
    }
    if (!vers.contains(nombre))
      throw std::logic_error("no way to " + std::to_string(nombre) + " by moves");
    std::vector<std::pair<int, int>> coups;
    for (double n = nombre; n != depart; n = vers[n].first) coups.push_back(vers[n].second);
    for (auto coup = coups.rbegin(); coup != coups.rend(); ++coup)
      Jouer(jeu, coup->first, coup->second, 0);
  }

  // Under way, the number at `nombre` and `camp` to move. Before the start
  // number, `nombre` is the one typed, taking no line; after it, the
  // player's moves make it.
  static void EnCours(CarreMagique& jeu, double nombre, QuiJoue camp) {
    if (jeu.Etat() == -1) {
      jeu.Choisir(QuiJoue::Vous);
      Demarrer(jeu, nombre);
    } else {
      Nombre(jeu, nombre);
    }
    jeu.Choisir(camp);
  }

  // A game of the square kCarre where the computer took line 5 (158 + 1),
  // then a new one: the side to credit, carried over, is the computer.
  static void MachineEnDernier(CarreMagique& jeu, const DossierEssai& dossier) {
    dossier.Ecrire(kCarre);
    jeu.NouvellePartie(dossier.repertoire());
    jeu.Choisir(QuiJoue::Vous);
    Demarrer(jeu, 158);
    if (jeu.CoupOrdinateur().fin.ligne != 5) throw std::logic_error("line 5 not taken");
    jeu.NouvellePartie(dossier.repertoire());
  }

 private:
  // The player's move "operation j, digit d", which must take line `ligne`
  // (0 for none).
  static void Jouer(CarreMagique& jeu, int j, int d, int ligne) {
    if (jeu.Etat() == 0) jeu.Choisir(QuiJoue::Vous);
    jeu.ChoisirOperation(j - 1);
    jeu.ChoisirChiffre(d - 1);
    const CoupJoueur coup = jeu.JouerCoup();
    if (coup.issue != Issue::Joue || coup.fin.ligne != ligne)
      throw std::logic_error("the player's move did not play as planned");
  }

  // The start number `nombre`, typed exactly.
  static void Demarrer(CarreMagique& jeu, double nombre) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.17g", nombre);
    if (jeu.ValiderDepart(texte).issue != Issue::Joue || jeu.Nombre() != nombre)
      throw std::logic_error(std::string("the start number ") + texte + " was not taken");
  }
};
