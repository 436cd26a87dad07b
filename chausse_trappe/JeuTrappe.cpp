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
  if (operation < 1 || operation > 4) throw std::invalid_argument("opération hors de 1 à 4");
  return Operer(operation, nombre, chiffre, DivisionParDefaut);
}

ResultatTrappe JeuTrappe::NouvellePartie() {
  nombreCoups_ = 0;
  rangHistorique_ = 0;
  joueur_.ChiffreJoue.fill(0);
  programme_.ChiffreJoue.fill(0);
  nombreCalcul_ = 1;
  joueur_.NombreSecret = EntierAuHasard(80, 20);
  programme_.NombreSecret = EntierAuHasard(80, 20);
  etape_ = EtapeJeu;
  message_ = "Qui joue en 1er ?";
  trait_ = QuiJoue::Personne;
  tourCommence_ = false;
  return {.issue = Issue::Joue,
          .message = message_,
          .annonce =
              "Votre nombre secret " + TexteCourt(joueur_.NombreSecret) + ". " + AnnonceNombre()};
}

std::string JeuTrappe::AnnonceNombre() const {
  return "Nombre pour Calcul " + TexteCourt(nombreCalcul_);
}

std::string JeuTrappe::Situation(int chiffreChoisi, int operationChoisie) const {
  std::string situation;
  if (etape_ == EtapeFinie)
    situation = "Partie finie : Autre partie pour rejouer. ";
  else if (etape_ == EtapePropositions)
    situation = "Devinez mon nombre secret : votre proposition, puis Valider. ";
  else if (trait_ == QuiJoue::Personne)
    situation = "Choisissez qui joue en premier : Vous ou Moi. ";
  else
    situation = trait_ == QuiJoue::Vous ? "À vous de jouer. " : "À moi de jouer. ";
  situation += AnnonceNombre() + ". Votre nombre secret " + TexteCourt(joueur_.NombreSecret) + ". ";
  if (etape_ == EtapeJeu) {
    std::string chiffres;
    for (int d = 1; d <= 9; ++d)
      if (joueur_.ChiffreJoue[static_cast<std::size_t>(d)] == 0)
        chiffres += (chiffres.empty() ? "" : ", ") + std::to_string(d);
    situation += chiffres.empty() ? "Plus de chiffre disponible. "
                                  : "Chiffres disponibles : " + chiffres + ". ";
    situation += "Opération choisie : " +
                 (operationChoisie >= 1 && operationChoisie <= 4 ? Signe(operationChoisie)
                                                                 : std::string("aucune")) +
                 ", chiffre choisi : " +
                 (chiffreChoisi >= 1 && chiffreChoisi <= 9 ? std::to_string(chiffreChoisi)
                                                           : std::string("aucun")) +
                 ". ";
  }
  return situation + "Score " + TexteCourt(joueur_.Score) + ", Score Programme " +
         TexteCourt(programme_.Score) + ".";
}

Choix JeuTrappe::Choisir(QuiJoue camp) const {
  if (etape_ == EtapeFinie || camp == QuiJoue::Personne) return {};
  if (camp == QuiJoue::Vous) {
    if (trait_ == QuiJoue::Moi) return {};
    // A second start would move the history index on.
    if (trait_ == QuiJoue::Vous && tourCommence_) return {.issue = Issue::SansEffet};
    return {.issue = Issue::Joue, .suite = Suite::AVous};
  }
  // A game over stays over: no move, no points, and no reopening of the
  // proposals, which would let the same game be judged again. Having just
  // played, the computer waits for the player's turn: a second move needs the
  // player to pass.
  if (trait_ == QuiJoue::Vous && !tourCommence_) return {};
  return {.issue = Issue::Joue, .suite = Suite::AMoi};
}

ResultatTrappe JeuTrappe::TourDuJoueur() {
  if (const Choix choix = Choisir(QuiJoue::Vous); choix.suite != Suite::AVous)
    return {.issue = choix.issue};
  // The first turn of a game follows no message of the computer's that ends
  // with "à vous": it is told.
  const bool premier = trait_ == QuiJoue::Personne;
  trait_ = QuiJoue::Vous;
  tourCommence_ = true;
  ++rangHistorique_;
  return {.issue = Issue::Joue, .annonce = premier ? "À vous de jouer" : ""};
}

ResultatTrappe JeuTrappe::CoupDuJoueur(int chiffre, int operation) {
  ResultatTrappe resultat;
  if (etape_ != EtapeJeu || trait_ == QuiJoue::Moi || chiffre < 1 || chiffre > 9 || operation < 1 ||
      operation > 4 || joueur_.ChiffreJoue[static_cast<std::size_t>(chiffre)] != 0)
    return resultat;

  nombreCalcul_ = Appliquer(nombreCalcul_, chiffre, operation);
  // Extra starts of the player's turn can move the index past the ten
  // entries; such a result is simply not kept.
  if (rangHistorique_ >= 0 && rangHistorique_ < static_cast<int>(historique_.size()))
    historique_[static_cast<std::size_t>(rangHistorique_)] = nombreCalcul_;

  if (nombreCalcul_ == joueur_.NombreSecret) {
    joueur_.Score += 5;
    message_ = "Vous marquez 5 points";
    FinDePartie();
    resultat.partieFinie = true;
    resultat.issue = Issue::Joue;
    resultat.message = message_;
    resultat.annonce = AnnonceNombre();
    return resultat;
  }
  joueur_.ChiffreJoue[static_cast<std::size_t>(chiffre)] = 1;
  ++nombreCoups_;
  if (nombreCoups_ >= kCoupsParPartie) {
    TousLesChiffresJoues();
    resultat.tousLesChiffresJoues = true;
    resultat.message = message_;
  }
  trait_ = QuiJoue::Moi;
  tourCommence_ = false;
  resultat.issue = Issue::Joue;
  resultat.annonce = AnnonceNombre();
  return resultat;
}

void JeuTrappe::TousLesChiffresJoues() {
  etape_ = EtapePropositions;
  message_ =
      std::string("Tous les chiffres on été joués, ") + "Essayez de deviner mon nombre secret";
}

void JeuTrappe::FinDePartie() {
  etape_ = EtapeFinie;
  // Only "Autre partie" goes on; the turn stays with the player meanwhile.
  trait_ = QuiJoue::Vous;
  tourCommence_ = true;
}

// ---- The computer ----

std::optional<CoupChoisi> JeuTrappe::ChercherCoup() const {
  return ChercherCoup(nombreCalcul_, programme_.NombreSecret, programme_.ChiffreJoue);
}

std::optional<CoupChoisi> JeuTrappe::ChercherCoup(std::int64_t nombre, int secret,
                                                  const std::array<std::int16_t, 10>& chiffreJoue) {
  // Above every distance that can occur, so the first candidate always passes.
  std::uint64_t meilleurEcart = std::numeric_limits<std::uint64_t>::max();
  std::optional<CoupChoisi> choix;
  for (int d = 1; d <= 9; ++d) {
    if (chiffreJoue[static_cast<std::size_t>(d)] == 1) continue;
    for (int operation = 1; operation <= 4; ++operation) {
      const std::int64_t candidat = Appliquer(nombre, d, operation);
      const std::uint64_t ecart = Ecart(secret, candidat);
      // Equality replaces the choice: the last of equally close moves wins.
      if (ecart <= meilleurEcart) {
        choix = CoupChoisi{d, operation, candidat};
        meilleurEcart = ecart;
      }
      if (candidat == secret) return choix;
    }
  }
  return choix;
}

ResultatTrappe JeuTrappe::CoupDuProgramme() {
  ResultatTrappe changements;
  if (Choisir(QuiJoue::Moi).suite != Suite::AMoi) return changements;
  std::string joue;
  if (nombreCoups_ < kCoupsParPartie) {
    message_ = "Je réfléchis";
    if (const std::optional<CoupChoisi> coup = ChercherCoup()) {
      joue = Signe(coup->operation) + " " + static_cast<char>('0' + coup->chiffre);
      message_ = "j'ai joué " + joue + " ";
      nombreCalcul_ = coup->resultat;
      programme_.ChiffreJoue[static_cast<std::size_t>(coup->chiffre)] = 1;
      if (nombreCalcul_ == programme_.NombreSecret) {
        programme_.Score += 5;
        message_ += std::string("  Je marque 5 points, ") +
                    "mon nombre secret était = " + TexteCourt(programme_.NombreSecret);
        FinDePartie();
        changements.partieFinie = true;
      }
      ++nombreCoups_;
    } else {
      // Handed the turn again after its ninth digit: nothing left to play.
      message_ = "Je n'ai plus de chiffre disponible";
    }
  }
  // The guessing stage's message replaces the move that began it, which the
  // player still has to hear.
  std::string cache;
  if (nombreCoups_ >= kCoupsParPartie && !changements.partieFinie) {
    TousLesChiffresJoues();
    changements.tousLesChiffresJoues = true;
    if (!joue.empty()) cache = "Mon dernier coup : " + joue + ", ";
  }
  message_ += ", à vous";
  if (!changements.partieFinie) {
    trait_ = QuiJoue::Vous;
    tourCommence_ = false;
  }
  changements.issue = Issue::Joue;
  changements.message = message_;
  changements.annonce = cache + AnnonceNombre();
  return changements;
}

// ---- The proposals ----

ResultatTrappe JeuTrappe::JugerPropositions(const std::string& texte) {
  if (etape_ != EtapePropositions || trait_ == QuiJoue::Moi) return {};
  std::int64_t somme = 0;
  for (const std::int64_t resultat : historique_) somme += resultat;
  // By 9, not by 10: the player's nine results, when entry 0 was not written.
  const std::int64_t PropositionProgramme = DivisionParDefaut(somme, 9);
  message_ = "Moi je vous propose : " + TexteCourt(PropositionProgramme) +
             ", Mon nombre secret était : " + TexteCourt(programme_.NombreSecret) + ", ";

  double proposition;
  try {
    proposition = ValeurTexte(texte);
  } catch (const Echec& echec) {
    if (echec.genre() != Echec::Genre::Depassement) throw;
    // A number past the range of reals is as far as any proposal can be.
    proposition = std::numeric_limits<double>::infinity();
  }
  const double erreurJoueur = std::fabs(proposition - programme_.NombreSecret);
  const auto erreurProgramme =
      static_cast<double>(Ecart(PropositionProgramme, joueur_.NombreSecret));

  if (erreurJoueur == erreurProgramme) {
    message_ += "Egalité";
  } else if (proposition == programme_.NombreSecret) {
    joueur_.Score += 3;
    message_ += "Vous marquez 3 points";
  } else if (PropositionProgramme == joueur_.NombreSecret) {
    programme_.Score += 3;
    message_ += "Je marque 3 points";
  } else if (erreurJoueur < erreurProgramme) {
    joueur_.Score += 1;
    message_ += "Vous marquez 1 point";
  } else {
    programme_.Score += 1;
    message_ += "Je marque 1 point";
  }
  FinDePartie();
  // The box still shows what was typed, which a listener does not hear again.
  const std::string jugee = std::isfinite(proposition) ? TexteCourt(proposition) : "hors limites";
  return {.issue = Issue::Joue,
          .partieFinie = true,
          .message = message_,
          .annonce = "Votre proposition : " + jugee};
}
