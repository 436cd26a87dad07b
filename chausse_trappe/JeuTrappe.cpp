// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Chausse Trappe": a new game, the moves of both sides and the
// judging of the proposals.

#include "JeuTrappe.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Calculs.h"
#include "Echec.h"
#include "Nombres.h"
#include "Operations.h"

namespace {

// ---- Helpers ----

constexpr int kCoupsParPartie = 18;

// Rounds toward minus infinity, exact over the whole 64-bit range.
std::int64_t DivisionParDefaut(std::int64_t n, std::int64_t d) {
  std::int64_t q = n / d;
  if (n % d != 0 && (n < 0) != (d < 0)) --q;
  return q;
}

// |a - b| without overflow: the true difference of two 64-bit values always
// fits in 64 unsigned bits.
std::uint64_t Ecart(std::int64_t a, std::int64_t b) {
  const auto ua = static_cast<std::uint64_t>(a), ub = static_cast<std::uint64_t>(b);
  return a >= b ? ua - ub : ub - ua;
}

}  // namespace

// ---- A game and the player's move ----

std::int64_t JeuTrappe::Appliquer(std::int64_t nombre, int chiffre, int operation) {
  if (chiffre < 1 || chiffre > 9) throw std::invalid_argument("chiffre hors de 1 à 9");
  switch (operation) {
    case 1:
      return nombre + chiffre;
    case 2:
      return nombre - chiffre;
    case 3:
      return nombre * chiffre;
    case 4:
      return DivisionParDefaut(nombre, chiffre);
  }
  throw std::invalid_argument("opération hors de 1 à 4");
}

ResultatTrappe JeuTrappe::NouvellePartie() {
  NombreCoups = 0;
  RangHistorique = 0;
  Joueur.ChiffreJoue.fill(0);
  Programme.ChiffreJoue.fill(0);
  NombreCalcul = 1;
  Joueur.NombreSecret = EntierAuHasard(80, 20);
  Programme.NombreSecret = EntierAuHasard(80, 20);
  Etape = EtapeJeu;
  Message = "Qui joue en 1er ?";
  Trait = QuiJoue::Personne;
  TourCommence = false;
  return {.issue = Issue::Joue, .message = Message};
}

Choix JeuTrappe::Choisir(QuiJoue camp) const {
  if (Etape == EtapeFinie || camp == QuiJoue::Personne) return {};
  if (camp == QuiJoue::Vous) {
    if (Trait == QuiJoue::Moi) return {};
    // A second start would move the history index on.
    if (Trait == QuiJoue::Vous && TourCommence) return {.issue = Issue::SansEffet};
    return {.issue = Issue::Joue, .suite = Suite::AVous};
  }
  // A game over stays over: no move, no points, and no reopening of the
  // proposals, which would let the same game be judged again. Having just
  // played, the computer waits for the player's turn: a second move needs the
  // player to pass.
  if (Trait == QuiJoue::Vous && !TourCommence) return {};
  return {.issue = Issue::Joue, .suite = Suite::AMoi};
}

ResultatTrappe JeuTrappe::TourDuJoueur() {
  if (const Choix choix = Choisir(QuiJoue::Vous); choix.suite != Suite::AVous)
    return {.issue = choix.issue};
  Trait = QuiJoue::Vous;
  TourCommence = true;
  ++RangHistorique;
  return {.issue = Issue::Joue};
}

ResultatTrappe JeuTrappe::CoupDuJoueur(int chiffre, int operation) {
  ResultatTrappe resultat;
  if (Etape != EtapeJeu || Trait == QuiJoue::Moi || chiffre < 1 || chiffre > 9 || operation < 1 ||
      operation > 4 || Joueur.ChiffreJoue[static_cast<std::size_t>(chiffre)] != 0)
    return resultat;

  NombreCalcul = Appliquer(NombreCalcul, chiffre, operation);
  // Extra starts of the player's turn can move the index past the ten
  // entries; such a result is simply not kept.
  if (RangHistorique >= 0 && RangHistorique < static_cast<int>(Historique.size()))
    Historique[static_cast<std::size_t>(RangHistorique)] = NombreCalcul;

  if (NombreCalcul == Joueur.NombreSecret) {
    Joueur.Score += 5;
    Message = "Vous marquez 5 points";
    FinDePartie();
    resultat.partieFinie = true;
    resultat.issue = Issue::Joue;
    resultat.message = Message;
    return resultat;
  }
  Joueur.ChiffreJoue[static_cast<std::size_t>(chiffre)] = 1;
  ++NombreCoups;
  if (NombreCoups >= kCoupsParPartie) {
    TousLesChiffresJoues();
    resultat.tousLesChiffresJoues = true;
    resultat.message = Message;
  }
  Trait = QuiJoue::Moi;
  TourCommence = false;
  resultat.issue = Issue::Joue;
  return resultat;
}

void JeuTrappe::TousLesChiffresJoues() {
  Etape = EtapePropositions;
  Message =
      std::string("Tous les chiffres on été joués, ") + "Essayez de deviner mon nombre secret";
}

void JeuTrappe::FinDePartie() {
  Etape = EtapeFinie;
  // Only "Autre partie" goes on; the turn stays with the player meanwhile.
  Trait = QuiJoue::Vous;
  TourCommence = true;
}

// ---- The computer ----

std::optional<CoupChoisi> JeuTrappe::ChercherCoup() const {
  // Above every distance that can occur, so the first candidate always passes.
  std::uint64_t meilleurEcart = std::numeric_limits<std::uint64_t>::max();
  std::optional<CoupChoisi> choix;
  for (int d = 1; d <= 9; ++d) {
    if (Programme.ChiffreJoue[static_cast<std::size_t>(d)] == 1) continue;
    for (int operation = 1; operation <= 4; ++operation) {
      const std::int64_t candidat = Appliquer(NombreCalcul, d, operation);
      const std::uint64_t ecart = Ecart(Programme.NombreSecret, candidat);
      // Equality replaces the choice: the last of equally close moves wins.
      if (ecart <= meilleurEcart) {
        choix = CoupChoisi{d, operation, candidat};
        meilleurEcart = ecart;
      }
      if (candidat == Programme.NombreSecret) return choix;
    }
  }
  return choix;
}

ResultatTrappe JeuTrappe::CoupDuProgramme() {
  ResultatTrappe changements;
  if (Choisir(QuiJoue::Moi).suite != Suite::AMoi) return changements;
  if (NombreCoups < kCoupsParPartie) {
    Message = "Je réfléchis";
    if (const std::optional<CoupChoisi> coup = ChercherCoup()) {
      Message = "j'ai joué " + Signe(coup->operation) + " " +
                static_cast<char>('0' + coup->chiffre) + " ";
      NombreCalcul = coup->resultat;
      Programme.ChiffreJoue[static_cast<std::size_t>(coup->chiffre)] = 1;
      if (NombreCalcul == Programme.NombreSecret) {
        Programme.Score += 5;
        Message += std::string("  Je marque 5 points, ") +
                   "mon nombre secret était = " + TexteCourt(Programme.NombreSecret);
        FinDePartie();
        changements.partieFinie = true;
      }
      ++NombreCoups;
    } else {
      // Handed the turn again after its ninth digit: nothing left to play.
      Message = "Je n'ai plus de chiffre disponible";
    }
  }
  if (NombreCoups >= kCoupsParPartie && !changements.partieFinie) {
    TousLesChiffresJoues();
    changements.tousLesChiffresJoues = true;
  }
  Message += ", à vous";
  if (!changements.partieFinie) {
    Trait = QuiJoue::Vous;
    TourCommence = false;
  }
  changements.issue = Issue::Joue;
  changements.message = Message;
  return changements;
}

// ---- The proposals ----

ResultatTrappe JeuTrappe::JugerPropositions(const std::string& texte) {
  if (Etape != EtapePropositions || Trait == QuiJoue::Moi) return {};
  std::int64_t somme = 0;
  for (const std::int64_t resultat : Historique) somme += resultat;
  // By 9, not by 10: the player's nine results, when entry 0 was not written.
  const std::int64_t PropositionProgramme = DivisionParDefaut(somme, 9);
  Message = "Moi je vous propose : " + TexteCourt(PropositionProgramme) +
            ", Mon nombre secret était : " + TexteCourt(Programme.NombreSecret) + ", ";

  double proposition;
  try {
    proposition = ValeurTexte(texte);
  } catch (const Echec& echec) {
    if (echec.genre() != Echec::Genre::Depassement) throw;
    // A number past the range of reals is as far as any proposal can be.
    proposition = std::numeric_limits<double>::infinity();
  }
  const double erreurJoueur = std::fabs(proposition - Programme.NombreSecret);
  const auto erreurProgramme =
      static_cast<double>(Ecart(PropositionProgramme, Joueur.NombreSecret));

  if (erreurJoueur == erreurProgramme) {
    Message += "Egalité";
  } else if (proposition == Programme.NombreSecret) {
    Joueur.Score += 3;
    Message += "Vous marquez 3 points";
  } else if (PropositionProgramme == Joueur.NombreSecret) {
    Programme.Score += 3;
    Message += "Je marque 3 points";
  } else if (erreurJoueur < erreurProgramme) {
    Joueur.Score += 1;
    Message += "Vous marquez 1 point";
  } else {
    Programme.Score += 1;
    Message += "Je marque 1 point";
  }
  FinDePartie();
  return {.issue = Issue::Joue, .partieFinie = true, .message = Message};
}
