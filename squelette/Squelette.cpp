// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the skeleton game: the turn, both sides' moves and the end.

#include "Squelette.h"

#include "Nombres.h"

Debut Squelette::NouvellePartie() {
  *this = {};
  return {.message = "Qui joue en 1er ?"};
}

Choix Squelette::Choisir(QuiJoue camp) const {
  if (partieFinie_ || camp == QuiJoue::Personne) return {};
  if (trait_ != QuiJoue::Personne && camp != trait_) return {};
  return {.issue = Issue::Joue, .suite = camp == QuiJoue::Vous ? Suite::AVous : Suite::AMoi};
}

CoupSquelette Squelette::CoupJoueur(int ajout) {
  if (Choisir(QuiJoue::Vous).suite != Suite::AVous || ajout < 1 || ajout > 3 ||
      nombre_ + ajout > kBut)
    return {};
  return Ajouter(QuiJoue::Vous, ajout);
}

CoupSquelette Squelette::CoupOrdinateur() {
  if (Choisir(QuiJoue::Moi).suite != Suite::AMoi) return {};
  const int reste = (kBut - nombre_) % 4;
  return Ajouter(QuiJoue::Moi, reste == 0 ? 1 : reste);
}

CoupSquelette Squelette::Ajouter(QuiJoue camp, int ajout) {
  nombre_ += ajout;
  CoupSquelette coup{.issue = Issue::Joue, .ajout = ajout};
  if (nombre_ == kBut) {
    partieFinie_ = true;
    coup.partieFinie = true;
    coup.message = camp == QuiJoue::Vous ? "Vous gagnez" : "Je gagne";
    return coup;  // the turn stays where it was: nothing follows
  }
  trait_ = camp == QuiJoue::Vous ? QuiJoue::Moi : QuiJoue::Vous;
  if (camp == QuiJoue::Moi) coup.message = "J'ai ajouté " + TexteCourt(ajout) + ", à vous";
  return coup;
}
