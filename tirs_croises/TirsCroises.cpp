// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Tirs Croisés": the deal, the player's turn and move, the
// computer's choice and the verdict.

#include "TirsCroises.h"

#include <algorithm>
#include <vector>

#include "Calculs.h"
#include "Nombres.h"

// ---- The deal and the names of cells ----

Debut TirsCroises::DistribuerGrille() {
  // Every cell is redrawn, so no 0 left by a previous game survives the deal.
  for (int ligne = 1; ligne <= 5; ++ligne)
    for (int colonne = 1; colonne <= 5; ++colonne)
      grille_(ligne, colonne) = static_cast<std::int16_t>(EntierAuHasard(9, 1));
  scoreMoi_ = 0;
  scoreVous_ = 0;
  // premierCoup_ makes the computer's first search cover all 25 cells, since no cell of the
  // player's binds it yet.
  premierCoup_ = true;
  partieFinie_ = false;
  trait_ = QuiJoue::Moi;
  tourCommence_ = false;
  return {};
}

// The tests run in this order: the end and the wrong side are refused first, and only then is a
// player's turn already begun answered SansEffet, so TourJoueur never recomputes an offer.
Choix TirsCroises::Choisir(QuiJoue camp) const {
  if (partieFinie_ || camp != trait_) return {};
  if (camp == QuiJoue::Vous && tourCommence_) return {.issue = Issue::SansEffet};
  return {.issue = Issue::Joue, .suite = camp == QuiJoue::Vous ? Suite::AVous : Suite::AMoi};
}

int TirsCroises::IndexCase(int ligne, int colonne) {
  return static_cast<int>(GrilleTirs::Case(ligne, colonne));
}

std::string TirsCroises::LettreColonne(int colonne) {
  // 64 + colonne maps 1 to 5 onto 'A' to 'E' (65 is 'A'), so NomCase(2, 4) gives "D2".
  return std::string(1, static_cast<char>(64 + colonne));
}

std::string TirsCroises::NomCase(int ligne, int colonne) {
  std::string nom = LettreColonne(colonne);
  nom += TexteCourt(ligne);
  return nom;
}

std::string TirsCroises::LibelleCase(int ligne, int colonne) const {
  // Only the last character of the number's text is kept: one digit for a value from 0 to 9.
  return std::string(1, TexteNombre(grille_(ligne, colonne)).back());
}

// ---- The player ----

ResultatTour TirsCroises::TourJoueur() {
  if (const Choix choix = Choisir(QuiJoue::Vous); choix.suite != Suite::AVous)
    return {.issue = choix.issue};
  // The player is bound to the row and column of the computer's last cell; Vous only has the turn
  // after the computer has taken one, so both are 1 to 5 here.
  ligneAutorisee_ = ligneMoi_;
  colonneAutorisee_ = colonneMoi_;
  ResultatTour tour{.issue = Issue::Joue, .ligne = ligneAutorisee_, .colonne = colonneAutorisee_};
  bool peutJouer = false;
  // The crossing cell was just taken and holds 0, so it never makes peutJouer true; the scan stops
  // at the first free cell.
  for (int k = 1; k <= 5 && !peutJouer; ++k)
    peutJouer = grille_(k, colonneAutorisee_) != 0 || grille_(ligneAutorisee_, k) != 0;
  // With no free cell the game ends here with the verdict, and tourCommence_ stays false.
  tour.partieFinie = !peutJouer;
  if (peutJouer) {
    tour.message = "Vous pouvez jouer ligne " + TexteCourt(ligneAutorisee_) + " ou colonne " +
                   LettreColonne(colonneAutorisee_);
    tourCommence_ = true;
  } else {
    tour.message = "Vous ne pouvez plus jouer";
    tour.verdict = Verdict();
    partieFinie_ = true;
  }
  return tour;
}

ResultatCoupJoueur TirsCroises::CoupJoueur(int index) {
  if (index < 0 || index >= 25) return {};
  // Example: index 13 gives 13 / 5.0 = 2.6, integer part 2, row 3; 13 % 5 = 3 gives column 4, so
  // the cell is D3.
  const int ligne = static_cast<int>(PartieEntiere(index / 5.0)) + 1;
  const int colonne = index % 5 + 1;
  // The window shows no refusal: the reason is told, or the player who
  // pressed a cell would hear nothing at all.
  if (partieFinie_) return {.annonce = "Partie finie : " + Verdict()};
  // !tourCommence_ means TourJoueur must have offered a row and column before any cell is
  // accepted.
  if (trait_ != QuiJoue::Vous || !tourCommence_) return {.annonce = "Ce n'est pas à vous de jouer"};
  const std::string offre = "vous pouvez jouer ligne " + TexteCourt(ligneAutorisee_) +
                            " ou colonne " + LettreColonne(colonneAutorisee_);
  // A cell is allowed when it shares the offered row or column: with row 3 and column C offered,
  // B4 shares neither.
  if (ligne != ligneAutorisee_ && colonne != colonneAutorisee_)
    return {.annonce = NomCase(ligne, colonne) + " refusée, " + offre};
  // A taken cell holds 0: taking it again would give the turn away for nothing.
  if (grille_(ligne, colonne) == 0)
    return {.annonce = NomCase(ligne, colonne) + " déjà prise, " + offre};
  // The computer's next search is bound to this cell, stored in ligneVous_ and colonneVous_.
  const std::int16_t valeur =
      Prendre(ligne, colonne, scoreVous_, ligneVous_, colonneVous_, QuiJoue::Moi);
  return {.issue = Issue::Joue,
          .valeur = valeur,
          .score = scoreVous_,
          .annonce = "Vous prenez " + NomCase(ligne, colonne) + ", valeur " + TexteCourt(valeur),
          .prise = "prise par vous, " + TexteCourt(valeur)};
}

std::int16_t TirsCroises::Prendre(int ligne, int colonne, std::int16_t& score,
                                  std::int16_t& ligneCamp, std::int16_t& colonneCamp,
                                  QuiJoue suivant) {
  const std::int16_t valeur = grille_(ligne, colonne);
  score = static_cast<std::int16_t>(score + valeur);
  // Setting 0 marks the cell taken for every later check. Clearing premierCoup_ switches
  // ChercherCoup to the bound search, and clearing tourCommence_ makes the next player turn begin
  // afresh.
  grille_(ligne, colonne) = 0;
  ligneCamp = static_cast<std::int16_t>(ligne);
  colonneCamp = static_cast<std::int16_t>(colonne);
  premierCoup_ = false;
  trait_ = suivant;
  tourCommence_ = false;
  return valeur;
}

// ---- The computer ----

std::optional<CaseChoisie> TirsCroises::ChercherCoup() const {
  std::vector<int> LignesCandidates, ColonnesCandidates;
  // Starting at -1, the first cell visited becomes the best even if it holds 0; equal values add
  // candidates, and a higher value restarts the lists.
  int meilleure = -1;
  auto visiter = [&](int ligne, int colonne) {
    const int v = grille_(ligne, colonne);
    if (v < meilleure) return;
    if (v > meilleure) {
      meilleure = v;
      LignesCandidates.clear();
      ColonnesCandidates.clear();
    }
    LignesCandidates.push_back(ligne);
    ColonnesCandidates.push_back(colonne);
  };
  if (premierCoup_) {
    for (int ligne = 1; ligne <= 5; ++ligne)
      for (int colonne = 1; colonne <= 5; ++colonne) visiter(ligne, colonne);
  } else {
    // The crossing cell is visited twice, but it holds 0 from the player's last take, so a
    // duplicate only arises when every candidate is 0.
    for (int colonne = 1; colonne <= 5; ++colonne) visiter(ligneVous_, colonne);
    for (int ligne = 1; ligne <= 5; ++ligne) visiter(ligne, colonneVous_);
  }

  // Among equal values, the cell whose row and column leave the player the
  // smallest best reply; the first found keeps a tie.
  std::size_t choisi = 0;
  if (LignesCandidates.size() > 1) {
    const std::size_t n = LignesCandidates.size();
    // A candidate's reply ignores the candidate itself, which will be taken; k == 0 seeds
    // plusFaible. Example: two 9s whose rows and columns offer at best 7 and 5 give the second.
    std::vector<int> ReponsesLigne(n, -1), ReponsesColonne(n, -1);
    int plusFaible = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const int r = LignesCandidates[k], c = ColonnesCandidates[k];
      for (int m = 1; m <= 5; ++m) {
        if (m != c) ReponsesLigne[k] = std::max<int>(ReponsesLigne[k], grille_(r, m));
        if (m != r) ReponsesColonne[k] = std::max<int>(ReponsesColonne[k], grille_(m, c));
      }
      const int reponse = std::max(ReponsesLigne[k], ReponsesColonne[k]);
      if (k == 0 || reponse < plusFaible) {
        plusFaible = reponse;
        choisi = k;
      }
    }
  }

  const int ligne = LignesCandidates[choisi], colonne = ColonnesCandidates[choisi];
  // This holds only when the best value found is 0, that is, when every reachable cell is taken.
  if (grille_(ligne, colonne) == 0) return std::nullopt;
  return CaseChoisie{ligne, colonne};
}

ResultatCoupOrdinateur TirsCroises::CoupOrdinateur() {
  if (Choisir(QuiJoue::Moi).suite != Suite::AMoi) return {};
  ResultatCoupOrdinateur coup{.issue = Issue::Joue};
  coup.reflexion = premierCoup_ ? "Je commence, je réfléchis" : "c'est à moi, je réfléchis";
  const std::optional<CaseChoisie> choix = ChercherCoup();
  // Being unable to move ends the game with issue Joue, as a played step, not a refusal.
  if (!choix) {
    coup.message = "Je ne peux plus jouer";
    coup.verdict = Verdict();
    coup.partieFinie = true;
    partieFinie_ = true;
    return coup;
  }
  const int ligne = choix->ligne, colonne = choix->colonne;
  const std::int16_t valeur =
      Prendre(ligne, colonne, scoreMoi_, ligneMoi_, colonneMoi_, QuiJoue::Vous);
  coup.ligne = ligneMoi_;
  coup.colonne = colonneMoi_;
  coup.valeur = valeur;
  coup.score = scoreMoi_;
  coup.message = "J'ai joué " + NomCase(ligne, colonne) + " , à vous";
  coup.annonce = "valeur " + TexteCourt(valeur);
  coup.prise = "prise par moi, " + TexteCourt(valeur);
  return coup;
}

// ---- The end ----

std::string TirsCroises::Situation() const {
  std::string situation;
  if (partieFinie_)
    situation = "Partie finie : " + Verdict() + ". ";
  else if (trait_ == QuiJoue::Moi)
    situation = "À moi de jouer. ";
  else if (ligneAutorisee_ != 0)
    situation = "À vous de jouer, ligne " + TexteCourt(ligneAutorisee_) + " ou colonne " +
                LettreColonne(colonneAutorisee_) + ". ";
  // A count of 0 or 1 takes the singular, for example "Reste 1 case."
  int libres = 0;
  for (int ligne = 1; ligne <= 5; ++ligne)
    for (int colonne = 1; colonne <= 5; ++colonne) libres += grille_(ligne, colonne) != 0 ? 1 : 0;
  return situation + "Score Vous " + TexteCourt(scoreVous_) + ", Score Moi " +
         TexteCourt(scoreMoi_) + ". " + (libres > 1 ? "Restent " : "Reste ") + TexteCourt(libres) +
         (libres > 1 ? " cases." : " case.");
}

std::string TirsCroises::Verdict() const {
  if (scoreMoi_ > scoreVous_) return "J'ai gagné";
  if (scoreMoi_ < scoreVous_) return "Bravo : vous avez gagné !";
  return "Pas mal : Egalité";
}
