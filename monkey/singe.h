#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey, whatever the back end: seeded random events on the whole
// program (clicks and taps on every control, hidden ones the way assistive
// technology reaches them, keys, access keys, typed texts, windows closed and
// reopened, the page's own controls), and after each one the games' rules and
// what each window shows, checked against its engine.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Trait.h"
#include "banc.h"
#include "kovar_main.h"

namespace singe {

// A broken rule or a window that does not show what its engine holds.
class Infraction : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Singe {
 public:
  Singe(Programme& programme, Banc& banc, std::uint64_t graine);

  // One random event, then the checks; throws Infraction.
  void Evenement();
  // What the last event was, for the trace and the report of a failure.
  const std::string& Decrire() const { return evenement_; }
  // A digest of everything the checks read after the last event: two runs
  // that show the same things trace the same digests.
  std::uint64_t Empreinte() const { return empreinte_; }

 private:
  std::vector<ui::Widget*> Ouvertes() const;
  void Envoyer();
  void Cliquer(ui::Widget* fenetre);
  void Appuyer(ui::Widget* fenetre);
  void ToucheAcces(ui::Widget* fenetre);
  void Taper(ui::Widget* fenetre);
  std::string TexteAuHasard();

  // The checks read the windows through these, each read counted in the digest.
  std::string Texte(ui::Widget* f, const std::string& nom);
  bool Visible(ui::Widget* f, const std::string& nom);
  bool Coche(ui::Widget* f, const std::string& nom);
  std::uint32_t Fond(ui::Widget* f, const std::string& nom);
  void Exiger(ui::Widget* f, const std::string& nom);
  void Lu(const std::string& valeur);
  QuiJoue Selection(ui::Widget* f, const std::string& tableau);

  void Verifier();
  void VerifierCarre();
  void VerifierTrappe();
  void VerifierTirs();

  Programme& p_;
  Banc& banc_;
  Hasard hasard_;
  std::string evenement_;
  std::uint64_t empreinte_ = 0;
  struct {
    ui::Widget* fenetre = nullptr;
    double nombre = 0;
  } carre_;
  struct {
    int vous = 0, moi = 0;
  } trappe_;
  struct {
    ui::Widget* fenetre = nullptr;
    int donne = 0;
    std::array<bool, 25> prises{};
  } tirs_;
};

// The line a run prints for its event n: the event and the digest.
std::string LigneDeTrace(std::uint64_t n, const Singe& singe);
// What a failure prints: the seed, the event, what broke, how to replay it.
std::string RapportDEchec(std::uint64_t n, std::uint64_t graine, const Singe& singe,
                          const std::string& quoi, const std::string& rejouer);

}  // namespace singe
