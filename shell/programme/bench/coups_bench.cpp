// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the moves: each game's computer move on its engine alone, and
// one click's whole reply in each window, headless (the player's move, the
// computer's answer and the next turn, nested in the click).
//   cmake -S . -B build -DTOLVANE_BENCH=ON && cmake --build build --target tolvane_bench
//   build/shell/programme/bench/tolvane_bench

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Calculs.h"
#include "CarreMagique.h"
#include "JeuTrappe.h"
#include "Nombres.h"
#include "TirsCroises.h"
#include "avis.h"
#include "kovar1.h"
#include "kovar2.h"
#include "kovar3.h"
#include "ui.h"

namespace {

// ---- Engines ----

// Numbers the computer meets: three-digit ones, where it looks for a line,
// and others, where it draws.
std::vector<double> Nombres() {
  std::vector<double> nombres;
  for (int i = 0; i < 1000; ++i) nombres.push_back(1 + (i * 7919) % 1200);
  return nombres;
}

// Each move from a fresh board, on a copy of a game whose start number is one
// of Nombres(): the computer is to play.
void CarreMagiqueCoupOrdinateur(benchmark::State& state) {
  std::vector<CarreMagique> parties;
  for (const double nombre : Nombres()) {
    CarreMagique jeu;
    jeu.NouvellePartie(DOSSIER_PROGRAMME);
    if (jeu.ValiderDepart(TexteNombre(nombre)).issue == Issue::Joue) parties.push_back(jeu);
  }
  AmorcerHasard(1);
  std::size_t i = 0;
  CarreMagique jeu;
  for (auto _ : state) {
    jeu = parties[i++ % parties.size()];
    benchmark::DoNotOptimize(jeu.CoupOrdinateur());
  }
}
BENCHMARK(CarreMagiqueCoupOrdinateur);

// On a copy of a game where the player has made one of its 36 first moves.
void JeuTrappeCoupDuProgramme(benchmark::State& state) {
  AmorcerHasard(1);
  JeuTrappe depart;
  depart.NouvellePartie();
  std::vector<JeuTrappe> parties;
  for (int chiffre = 1; chiffre <= 9; ++chiffre)
    for (int operation = 1; operation <= 4; ++operation) {
      JeuTrappe jeu = depart;
      if (jeu.CoupDuJoueur(chiffre, operation).partieFinie) continue;
      parties.push_back(jeu);
    }
  std::size_t i = 0;
  JeuTrappe jeu;
  for (auto _ : state) {
    jeu = parties[i++ % parties.size()];
    benchmark::DoNotOptimize(jeu.CoupDuProgramme());
  }
}
BENCHMARK(JeuTrappeCoupDuProgramme);

// On a copy of a game where the player has just taken one of the cells of its
// row.
void TirsCroisesCoupOrdinateur(benchmark::State& state) {
  AmorcerHasard(1);
  TirsCroises depart;
  depart.DistribuerGrille();
  depart.CoupOrdinateur();
  depart.TourJoueur();
  std::vector<TirsCroises> parties;
  for (int m = 1; m <= 5; ++m) {
    TirsCroises jeu = depart;
    if (jeu.CoupJoueur(TirsCroises::IndexCase(depart.LigneAutorisee(), m)).issue == Issue::Joue)
      parties.push_back(jeu);
  }
  std::size_t i = 0;
  TirsCroises jeu;
  for (auto _ : state) {
    jeu = parties[i++ % parties.size()];
    benchmark::DoNotOptimize(jeu.CoupOrdinateur());
  }
}
BENCHMARK(TirsCroisesCoupOrdinateur);

// ---- Windows ----

QAbstractButton* Bouton(QWidget* fenetre, const std::string& nom) {
  return fenetre->findChild<QAbstractButton*>(QString::fromStdString(nom));
}

void Cliquer(QWidget* fenetre, const std::string& nom) {
  QAbstractButton* bouton = Bouton(fenetre, nom);
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
}

// "Valider" with "+" and a digit: the player's move, then the computer's.
void Kovar1Valider(benchmark::State& state) {
  CarreMagique jeu;
  std::unique_ptr<kovar1> f;
  auto ouvrir = [&] {
    f = std::make_unique<kovar1>(jeu, DOSSIER_PROGRAMME);
    f->Form_Load();
    f->show();
    Cliquer(f->window(), "Option1(1)");  // the computer gives the start number
  };
  AmorcerHasard(1);
  ouvrir();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (jeu.LignesPrises() == 8) ouvrir();
    Cliquer(f->window(), "Option2(" + std::to_string(n % 4 == 3 ? 1 : 0) + ")");
    Cliquer(f->window(), "Option3(" + std::to_string(n++ % 9) + ")");
    state.ResumeTiming();
    Cliquer(f->window(), "Command2");
  }
}
BENCHMARK(Kovar1Valider);

// "Valider" with a digit and an operation: the player's move, then the computer's.
void Kovar2Valider(benchmark::State& state) {
  JeuTrappe jeu;
  std::unique_ptr<kovar2> f;
  AmorcerHasard(1);
  int chiffre = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!f || jeu.Etape() != EtapeJeu) {
      f = std::make_unique<kovar2>(jeu);
      f->Form_Load();
      f->show();
      Cliquer(f->window(), "Option3(0)");
      chiffre = 0;
    }
    Cliquer(f->window(), "Option1(" + std::to_string(chiffre++) + ")");
    Cliquer(f->window(), "Option2(3)");  // dividing keeps clear of both secrets
    state.ResumeTiming();
    Cliquer(f->window(), "Command1");
  }
}
BENCHMARK(Kovar2Valider);

// A cell of the offered row: the player's move, the computer's, the next turn.
void Kovar3Case(benchmark::State& state) {
  std::unique_ptr<kovar3> f;
  AmorcerHasard(1);
  for (auto _ : state) {
    state.PauseTiming();
    int k = -1;
    while (k < 0) {
      if (f) {
        const TirsCroises& jeu = f->Jeu();
        for (int c = 1; c <= 5 && k < 0; ++c)
          if (jeu.Grille(jeu.LigneAutorisee(), c) != 0)
            k = TirsCroises::IndexCase(jeu.LigneAutorisee(), c);
        for (int l = 1; l <= 5 && k < 0; ++l)
          if (jeu.Grille(l, jeu.ColonneAutorisee()) != 0)
            k = TirsCroises::IndexCase(l, jeu.ColonneAutorisee());
        if (jeu.PartieFinie()) k = -1;
      }
      if (k < 0) {
        f = std::make_unique<kovar3>();
        f->Form_Load();
        f->show();
      }
    }
    state.ResumeTiming();
    Cliquer(f->window(), ui::Indexed("Command1", k));
  }
}
BENCHMARK(Kovar3Case);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testui::TaireAvis();
  ui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
