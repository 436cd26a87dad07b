#pragma once

// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the monkey sees and does on one back end: each window by its own
// widget, each control by its name, the events as a user sends them. The
// desktop's works on Qt's widgets, the page's on the document's elements.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ui.h"

namespace singe {

// The run's draws: the seed alone decides them.
class Hasard {
 public:
  explicit Hasard(std::uint64_t graine) : moteur_(graine) {}
  // 0 to n - 1.
  int Tirer(int n) {
    // Reduced by hand: the standard distributions differ between libraries.
    return static_cast<int>(moteur_() % static_cast<std::uint64_t>(n));
  }
  int Tirer(std::size_t n) { return Tirer(static_cast<int>(n)); }
  bool Chance(int pourCent) { return Tirer(100) < pourCent; }

 private:
  std::mt19937_64 moteur_;
};

enum class Touche {
  Espace,
  Entree,
  EntreePave,
  Tab,
  TabArriere,
  Echap,
  Haut,
  Bas,
  Gauche,
  Droite,
  Debut,
  Suppr,
  F2
};
const char* NomDeTouche(Touche touche);

// A button or an option button of a window, in the window's order.
struct Bouton {
  std::string nom;
  bool visible = false;  // shows in its window, frames included
};

class Banc {
 public:
  virtual ~Banc() = default;

  // Seen.
  virtual std::string Nom(ui::Widget* fenetre) = 0;
  virtual bool Existe(ui::Widget* fenetre, const std::string& nom) = 0;
  virtual std::string Texte(ui::Widget* fenetre, const std::string& nom) = 0;
  // Not hidden itself, as the window's code sees it.
  virtual bool Visible(ui::Widget* fenetre, const std::string& nom) = 0;
  virtual bool Coche(ui::Widget* fenetre, const std::string& nom) = 0;
  // The back colour as painted, 0xRRGGBB.
  virtual std::uint32_t Fond(ui::Widget* fenetre, const std::string& nom) = 0;
  // A control of the window that shows other than the window layer holds it
  // (an option's selection, whether it is hidden): its name, else empty.
  virtual std::string Desaccord(ui::Widget* fenetre) = 0;
  // How many of the program's windows show on the screen.
  virtual int Montrees() = 0;
  // What reached the user that no event should bring (a failure told, an
  // exception in the page), emptied once read.
  virtual std::string Incident() = 0;

  // Done; each returns how it went about it, for the trace.
  virtual std::vector<Bouton> Boutons(ui::Widget* fenetre) = 0;
  // The visible text boxes, the multi-line ones too when asked.
  virtual std::vector<std::string> Boites(ui::Widget* fenetre, bool zones) = 0;
  // A visible control pressed by the mouse or a finger.
  virtual std::string Presser(ui::Widget* fenetre, const std::string& nom, Hasard& hasard) = 0;
  // A control reached as assistive technology reaches it, hidden or not.
  virtual std::string Atteindre(ui::Widget* fenetre, const std::string& nom, Hasard& hasard) = 0;
  virtual void Appuyer(ui::Widget* fenetre, Touche touche) = 0;
  // Alt and a letter.
  virtual void ToucheAcces(ui::Widget* fenetre, char lettre) = 0;
  virtual void Taper(ui::Widget* fenetre, const std::string& boite, const std::string& texte,
                     bool parDessus) = 0;
  virtual void Fermer(ui::Widget* fenetre) = 0;  // its close box
  // The menu shown again once every window has closed.
  virtual void Rouvert() {}
  // The page's own controls, where the back end has any; empty when none.
  virtual std::string Page(ui::Widget* fenetre, Hasard& hasard) = 0;
  // Delivers everything the event set off, however late the toolkit would.
  virtual void Regler() = 0;
};

}  // namespace singe
