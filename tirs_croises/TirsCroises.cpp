#include "TirsCroises.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Calculs.h"
#include "Nombres.h"

namespace {

std::size_t Position(int ligne, int colonne) {
  if (ligne < 1 || ligne > 5 || colonne < 1 || colonne > 5)
    throw std::out_of_range("case hors de la grille");
  return static_cast<std::size_t>(TirsCroises::IndexCase(ligne, colonne));
}

}  // namespace

std::int16_t& GrilleTirs::operator()(int ligne, int colonne) {
  return cases_[Position(ligne, colonne)];
}

std::int16_t GrilleTirs::operator()(int ligne, int colonne) const {
  return cases_[Position(ligne, colonne)];
}

void TirsCroises::DistribuerGrille() {
  for (int ligne = 1; ligne <= 5; ++ligne)
    for (int colonne = 1; colonne <= 5; ++colonne)
      Grille(ligne, colonne) = static_cast<std::int16_t>(PartieEntiere(NombreAuHasard(1, 9)));
  ScoreMoi = 0;
  ScoreVous = 0;
  PremierCoup = true;
  PartieFinie = false;
}

int TirsCroises::IndexCase(int ligne, int colonne) {
  return 5 * (ligne - 1) + (colonne - 1);
}

std::string TirsCroises::LettreColonne(int colonne) {
  return std::string(1, static_cast<char>(64 + colonne));
}

std::string TirsCroises::NomCase(int ligne, int colonne) {
  std::string nom = LettreColonne(colonne);
  nom += TexteCourt(ligne);
  return nom;
}

std::string TirsCroises::LibelleCase(int ligne, int colonne) const {
  return std::string(1, TexteNombre(Grille(ligne, colonne)).back());
}

ResultatTour TirsCroises::TourJoueur() {
  LigneAutorisee = LigneMoi;
  ColonneAutorisee = ColonneMoi;
  ResultatTour tour{.ligne = LigneAutorisee, .colonne = ColonneAutorisee};
  for (int k = 1; k <= 5 && !tour.peutJouer; ++k)
    tour.peutJouer = Grille(k, ColonneAutorisee) != 0 || Grille(LigneAutorisee, k) != 0;
  if (tour.peutJouer) {
    tour.message = "Vous pouvez jouer ligne " + TexteCourt(LigneAutorisee) + " ou colonne " +
                   LettreColonne(ColonneAutorisee);
  } else {
    tour.message = "Vous ne pouvez plus jouer";
    PartieFinie = true;
  }
  return tour;
}

ResultatCoupJoueur TirsCroises::CoupJoueur(int index) {
  const int ligne = static_cast<int>(PartieEntiere(index / 5.0)) + 1;
  const int colonne = index % 5 + 1;
  if (PartieFinie || (ligne != LigneAutorisee && colonne != ColonneAutorisee)) return {};
  const std::int16_t valeur = Grille(ligne, colonne);
  ScoreVous = static_cast<std::int16_t>(ScoreVous + valeur);
  Grille(ligne, colonne) = 0;
  LigneVous = static_cast<std::int16_t>(ligne);
  ColonneVous = static_cast<std::int16_t>(colonne);
  PremierCoup = false;
  return {.accepte = true, .valeur = valeur, .score = ScoreVous};
}

ResultatCoupOrdinateur TirsCroises::CoupOrdinateur() {
  ResultatCoupOrdinateur coup;
  coup.reflexion = PremierCoup ? "Je commence, je réfléchis" : "c'est à moi, je réfléchis";

  std::vector<int> LignesCandidates, ColonnesCandidates;
  int meilleure = -1;
  auto visiter = [&](int ligne, int colonne) {
    const int v = Grille(ligne, colonne);
    if (v < meilleure) return;
    if (v > meilleure) {
      meilleure = v;
      LignesCandidates.clear();
      ColonnesCandidates.clear();
    }
    LignesCandidates.push_back(ligne);
    ColonnesCandidates.push_back(colonne);
  };
  if (PremierCoup) {
    for (int ligne = 1; ligne <= 5; ++ligne)
      for (int colonne = 1; colonne <= 5; ++colonne) visiter(ligne, colonne);
  } else {
    for (int colonne = 1; colonne <= 5; ++colonne) visiter(LigneVous, colonne);
    for (int ligne = 1; ligne <= 5; ++ligne) visiter(ligne, ColonneVous);
  }

  // Among equal values, the cell whose row and column leave the player the
  // smallest best reply; the first found keeps a tie.
  std::size_t choisi = 0;
  if (LignesCandidates.size() > 1) {
    const std::size_t n = LignesCandidates.size();
    std::vector<int> ReponsesLigne(n, -1), ReponsesColonne(n, -1);
    int plusFaible = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const int r = LignesCandidates[k], c = ColonnesCandidates[k];
      for (int m = 1; m <= 5; ++m) {
        if (m != c) ReponsesLigne[k] = std::max<int>(ReponsesLigne[k], Grille(r, m));
        if (m != r) ReponsesColonne[k] = std::max<int>(ReponsesColonne[k], Grille(m, c));
      }
      const int reponse = std::max(ReponsesLigne[k], ReponsesColonne[k]);
      if (k == 0 || reponse < plusFaible) {
        plusFaible = reponse;
        choisi = k;
      }
    }
  }

  const int ligne = LignesCandidates[choisi], colonne = ColonnesCandidates[choisi];
  const std::int16_t valeur = Grille(ligne, colonne);
  if (valeur == 0) {
    coup.resultat = "Je ne peux plus jouer";
    PartieFinie = true;
    return coup;
  }
  ScoreMoi = static_cast<std::int16_t>(ScoreMoi + valeur);
  Grille(ligne, colonne) = 0;
  LigneMoi = static_cast<std::int16_t>(ligne);
  ColonneMoi = static_cast<std::int16_t>(colonne);
  PremierCoup = false;
  coup.aJoue = true;
  coup.ligne = LigneMoi;
  coup.colonne = ColonneMoi;
  coup.valeur = valeur;
  coup.score = ScoreMoi;
  coup.resultat = "J'ai joué " + NomCase(ligne, colonne) + " , à vous";
  return coup;
}

std::string TirsCroises::Verdict() const {
  if (ScoreMoi > ScoreVous) return "J'ai gagné";
  if (ScoreMoi < ScoreVous) return "Bravo : vous avez gagné !";
  return "Pas mal : Egalité";
}
