// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey in a page: the whole program built for the browser, driven by
// the same seeded events as on the desktop, sent as DOM events to the page's
// elements (page/singe.js), a slice of events at a time so that the page
// runs its own work between them. The page's address gives the seed
// (graine), the number of events (evenements), trace=1 and a pause after
// each event in ms (lenteur); the state of the
// run is in the page's singeEtat, which page/singe.py reads.

#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "Calculs.h"
#include "element.h"
#include "kovar_main.h"
#include "singe.h"

using emscripten::val;

namespace {

using singe::Touche;

val Js() {
  return val::global("singePage");
}

val Noeud(ui::Widget* fenetre) {
  return fenetre->node;
}

class Navigateur : public singe::Banc {
 public:
  explicit Navigateur(int lenteur) : lenteur_(lenteur) {
    ui::SetErrorReporter([this](const std::string& message) { incident_ += message; });
  }

  std::string Nom(ui::Widget* f) override { return Noeud(f)["dataset"]["name"].as<std::string>(); }
  bool Existe(ui::Widget* f, const std::string& nom) override {
    return Js().call<bool>("existe", Noeud(f), nom);
  }
  std::string Texte(ui::Widget* f, const std::string& nom) override {
    return Js().call<std::string>("texte", Noeud(f), nom);
  }
  bool Visible(ui::Widget* f, const std::string& nom) override {
    return Js().call<bool>("visible", Noeud(f), nom);
  }
  bool Coche(ui::Widget* f, const std::string& nom) override {
    return Js().call<bool>("coche", Noeud(f), nom);
  }
  std::uint32_t Fond(ui::Widget* f, const std::string& nom) override {
    return Js().call<std::uint32_t>("fond", Noeud(f), nom);
  }
  std::string Desaccord(ui::Widget* f) override {
    for (const auto& e : f->controls) {
      const bool hidden = e->node["hidden"].as<bool>();
      const bool checked = e->kind == ui::web::Kind::Option && e->focusable["checked"].as<bool>();
      if (hidden != e->hidden || (e->kind == ui::web::Kind::Option && checked != e->checked))
        return e->node["dataset"]["name"].as<std::string>();
    }
    return {};
  }
  int Montrees() override { return Js().call<int>("montrees"); }
  std::string Incident() override {
    return std::exchange(incident_, {}) + Js().call<std::string>("incident");
  }

  std::vector<singe::Bouton> Boutons(ui::Widget* f) override {
    const val liste = Js().call<val>("boutons", Noeud(f));
    std::vector<singe::Bouton> boutons;
    for (int i = 0, n = liste["length"].as<int>(); i < n; ++i)
      boutons.push_back({liste[i]["nom"].as<std::string>(), liste[i]["visible"].as<bool>()});
    return boutons;
  }
  std::vector<std::string> Boites(ui::Widget* f, bool zones) override {
    const val liste = Js().call<val>("boites", Noeud(f), zones);
    std::vector<std::string> boites;
    for (int i = 0, n = liste["length"].as<int>(); i < n; ++i)
      boites.push_back(liste[i].as<std::string>());
    return boites;
  }
  std::string Presser(ui::Widget* f, const std::string& nom, singe::Hasard& hasard) override {
    const bool doigt = hasard.Chance(30), legende = hasard.Chance(30);
    return Js().call<std::string>("presser", Noeud(f), nom, doigt, legende);
  }
  std::string Atteindre(ui::Widget* f, const std::string& nom, singe::Hasard&) override {
    return Js().call<std::string>("atteindre", Noeud(f), nom);
  }
  void Appuyer(ui::Widget* f, Touche touche) override {
    static const char* const touches[] = {
        " ",         "Enter",     "Enter",      "Tab",  "Tab",    "Escape", "ArrowUp",
        "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "Delete", "F2"};
    Js().call<void>("appuyer", Noeud(f), std::string(touches[static_cast<int>(touche)]),
                    touche == Touche::TabArriere);
  }
  void ToucheAcces(ui::Widget* f, char lettre) override {
    Js().call<void>("acces", Noeud(f), std::string(1, lettre));
  }
  void Taper(ui::Widget* f, const std::string& boite, const std::string& texte,
             bool parDessus) override {
    Js().call<void>("taper", Noeud(f), boite, texte, parDessus);
  }
  void Fermer(ui::Widget* f) override { Js().call<void>("fermer", Noeud(f)); }
  void Rouvert() override { Js().call<void>("rouvert"); }
  std::string Page(ui::Widget* f, singe::Hasard& hasard) override {
    const int choix = hasard.Tirer(4);
    const int dx = hasard.Tirer(401) - 200, dy = hasard.Tirer(401) - 200;
    return ::Js().call<std::string>("page", Noeud(f), choix, dx, dy);
  }
  // The page's own work (a closed window destroyed, the texts told once a
  // window has shown) runs between slices, at the same events whatever the
  // machine's speed; slowed, the page waits as a loaded machine would.
  void Regler() override {
    for (const double fin = emscripten_get_now() + lenteur_; emscripten_get_now() < fin;) {
    }
  }

 private:
  int lenteur_;
  std::string incident_;
};

struct Course {
  std::uint64_t graine = 0, evenements = 0, n = 0;
  bool trace = false;
  Programme programme;
  std::unique_ptr<Navigateur> navigateur;
  std::unique_ptr<singe::Singe> singe;
};

Course* course = nullptr;

// One slice of events; the next waits for the page's own work.
void Tranche(void*) {
  val etat = val::global("singeEtat");
  const std::uint64_t fin = std::min(course->evenements, course->n + 50);
  while (course->n < fin) {
    const std::uint64_t n = ++course->n;
    try {
      course->singe->Evenement();
      if (course->trace) etat["trace"].call<void>("push", singe::LigneDeTrace(n, *course->singe));
    } catch (const std::exception& echec) {
      const std::string rejouer = "TOLVANE_MONKEY_SEED=" + std::to_string(course->graine) +
                                  " TOLVANE_MONKEY_EVENTS=" + std::to_string(n) +
                                  " monkey/page/singe.py build-web/singe";
      etat.set("echec",
               singe::RapportDEchec(n, course->graine, *course->singe, echec.what(), rejouer));
      etat.set("fait", static_cast<double>(n));
      etat.set("fini", true);
      return;
    }
  }
  etat.set("fait", static_cast<double>(course->n));
  etat.set("tas", static_cast<double>(emscripten_get_heap_size()));
  if (course->n >= course->evenements) {
    etat.set("fini", true);
    return;
  }
  emscripten_async_call(Tranche, nullptr, 0);
}

std::uint64_t Parametre(const char* nom, std::uint64_t defaut) {
  const std::string valeur = Js().call<std::string>("parametre", std::string(nom));
  return valeur.empty() ? defaut : std::strtoull(valeur.c_str(), nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  course = new Course;
  course->graine = Parametre(
      "graine",
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  course->evenements = Parametre("evenements", 3000);
  course->trace = Parametre("trace", 0) != 0;
  course->navigateur = std::make_unique<Navigateur>(static_cast<int>(Parametre("lenteur", 0)));
  val::global("singeEtat").set("graine", std::to_string(course->graine));
  Demarrer(course->programme.menu);
  AmorcerHasard(course->graine);
  course->singe =
      std::make_unique<singe::Singe>(course->programme, *course->navigateur, course->graine);
  emscripten_async_call(Tranche, nullptr, 0);
  return application.exec();
}
