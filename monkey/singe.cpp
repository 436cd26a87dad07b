// SPDX-FileCopyrightText: 2026 The Tolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's events and checks, on either back end: which event comes next
// is the seed's alone, and what each window shows is held to its engine.

#include "singe.h"

#include <cstdio>
#include <iterator>

#include "Nombres.h"
#include "Operations.h"
#include "jeux.h"
#include "kovar1.h"
#include "kovar2.h"
#include "kovar3.h"

namespace singe {

const char* NomDeTouche(Touche touche) {
  static const char* const noms[] = {
      "Espace", "Entrée", "Entrée du pavé", "Tab",   "Maj+Tab", "Échap", "Haut",
      "Bas",    "Gauche", "Droite",         "Début", "Suppr",   "F2"};
  return noms[static_cast<int>(touche)];
}

namespace {

void Exiger(bool vrai, const std::string& quoi) {
  if (!vrai) throw Infraction(quoi);
}

ui::Widget* Fenetre(const ui::FormSlot& slot) {
  return slot.form() && slot.form()->isOpen() ? slot.form()->window() : nullptr;
}

// The open window of one kind among the games', and its form.
template <class F>
std::pair<ui::Widget*, const F*> Ouverte(const Programme& programme) {
  for (const auto& slot : programme.jeux)
    if (const F* form = dynamic_cast<const F*>(slot->form()))
      if (ui::Widget* f = Fenetre(*slot)) return {f, form};
  return {nullptr, nullptr};
}

// The menu's access keys, "Quitter" first, then the games', then "Valider".
std::vector<char> TouchesDAcces() {
  std::vector<char> touches{'q'};
  for (const JeuDuProgramme& jeu : JeuxDuProgramme())
    touches.push_back(static_cast<char>(jeu.bouton.at(jeu.bouton.find('&') + 1) | 0x20));
  touches.push_back('v');
  return touches;
}

std::string Cellule(int k) {
  return ui::Indexed("Command1", k);
}

// Pieces of what a player types into a number box.
const char* const kMorceaux[] = {
    "0",      "1",           "2",      "3",      "4",   "5",  "6",  "7",  "8",  "9",
    "12",     "350",         "816",    "-",      "+",   ".",  ",",  "e",  "E",  "a",
    "z",      "é",           "1e999",  "-1e999", " ",   "&H", "&h", "&O", "&o", "FFFF",
    "177777", "&HFFFFFFFFF", "\u202f", "€",      "<b>", "\"", "'",  "%s", "\\", "😀"};

// The line colours: the "Vous" and "Moi" option buttons' back colours.
constexpr std::uint32_t kVous = 0xFF8080, kMoi = 0x80FFFF;

}  // namespace

Singe::Singe(Programme& programme, Banc& banc, std::uint64_t graine)
    : p_(programme), banc_(banc), hasard_(graine) {}

void Singe::Evenement() {
  evenement_.clear();
  empreinte_ = 14695981039346656037ull;
  Envoyer();
  banc_.Regler();
  const std::string incident = banc_.Incident();
  singe::Exiger(incident.empty(), "ce qui n'aurait pas dû arriver : " + incident);
  Verifier();
}

std::vector<ui::Widget*> Singe::Ouvertes() const {
  std::vector<ui::Widget*> fenetres;
  if (ui::Widget* f = Fenetre(p_.menu)) fenetres.push_back(f);
  for (const auto& slot : p_.jeux)
    if (ui::Widget* f = Fenetre(*slot)) fenetres.push_back(f);
  return fenetres;
}

void Singe::Envoyer() {
  const std::vector<ui::Widget*> fenetres = Ouvertes();
  // With every window closed the program would have ended: it starts again,
  // on the same engines.
  if (fenetres.empty() || (!Fenetre(p_.menu) && hasard_.Chance(10))) {
    evenement_ = "le menu rouvert";
    p_.menu.show();
    banc_.Rouvert();
    return;
  }
  ui::Widget* fenetre = fenetres[static_cast<std::size_t>(hasard_.Tirer(fenetres.size()))];
  evenement_ = banc_.Nom(fenetre) + " : ";
  const int choix = hasard_.Tirer(100);
  if (choix < 45) {
    Cliquer(fenetre);
  } else if (choix < 62) {
    Appuyer(fenetre);
  } else if (choix < 67) {
    ToucheAcces(fenetre);
  } else if (choix < 86) {
    Taper(fenetre);
  } else if (choix < 89) {
    evenement_ += "fermée";
    banc_.Fermer(fenetre);
  } else if (choix < 91) {
    const std::string fait = banc_.Page(fenetre, hasard_);
    evenement_ += fait.empty() ? "rien" : fait;
  } else if (ui::Widget* menu = Fenetre(p_.menu)) {
    // The menu's buttons while games are open; "Quitter" now and then.
    const std::string nom =
        ui::Indexed("Command1", hasard_.Chance(5) ? 0 : 1 + hasard_.Tirer(p_.jeux.size()));
    evenement_ = banc_.Nom(menu) + " : " + nom + " " + banc_.Presser(menu, nom, hasard_);
  }
}

void Singe::Cliquer(ui::Widget* fenetre) {
  const std::vector<Bouton> boutons = banc_.Boutons(fenetre);
  if (boutons.empty()) return;
  const Bouton& bouton = boutons[static_cast<std::size_t>(hasard_.Tirer(boutons.size()))];
  evenement_ += bouton.nom + " ";
  if (bouton.visible && !hasard_.Chance(10))
    evenement_ += banc_.Presser(fenetre, bouton.nom, hasard_);
  else
    evenement_ += banc_.Atteindre(fenetre, bouton.nom, hasard_);
}

void Singe::Appuyer(ui::Widget* fenetre) {
  const Touche touche = static_cast<Touche>(hasard_.Tirer(static_cast<int>(Touche::F2) + 1));
  evenement_ += std::string("touche ") + NomDeTouche(touche);
  banc_.Appuyer(fenetre, touche);
}

void Singe::ToucheAcces(ui::Widget* fenetre) {
  static const std::vector<char> touches = TouchesDAcces();
  const char lettre = touches[static_cast<std::size_t>(hasard_.Tirer(touches.size()))];
  evenement_ += std::string("Alt+") + static_cast<char>(lettre & ~0x20);
  banc_.ToucheAcces(fenetre, lettre);
}

std::string Singe::TexteAuHasard() {
  std::string texte;
  if (hasard_.Chance(2)) {
    // Very long: a number of thousands of digits, or of anything.
    const int longueur = 1000 + hasard_.Tirer(4000);
    for (int i = 0; i < longueur; ++i)
      texte += hasard_.Chance(90) ? static_cast<char>('0' + hasard_.Tirer(10)) : 'x';
    return texte;
  }
  for (int n = 1 + hasard_.Tirer(5); n > 0; --n)
    texte += kMorceaux[hasard_.Tirer(std::size(kMorceaux))];
  return texte;
}

void Singe::Taper(ui::Widget* fenetre) {
  const std::vector<std::string> boites = banc_.Boites(fenetre, hasard_.Chance(10));
  if (boites.empty()) {
    evenement_ += "aucune boîte où taper";
    return;
  }
  const std::string& boite = boites[static_cast<std::size_t>(hasard_.Tirer(boites.size()))];
  const bool parDessus = hasard_.Chance(70);
  const std::string texte = TexteAuHasard();
  evenement_ +=
      "« " + texte.substr(0, 40) + (texte.size() > 40 ? "… »" : " »") + " tapé dans " + boite;
  banc_.Taper(fenetre, boite, texte, parDessus);
}

void Singe::Lu(const std::string& valeur) {
  for (const char c : valeur) {
    empreinte_ ^= static_cast<unsigned char>(c);
    empreinte_ *= 1099511628211ull;
  }
  empreinte_ ^= 0xFF;
  empreinte_ *= 1099511628211ull;
}

void Singe::Exiger(ui::Widget* f, const std::string& nom) {
  if (!banc_.Existe(f, nom)) throw Infraction("pas de contrôle " + nom);
}

std::string Singe::Texte(ui::Widget* f, const std::string& nom) {
  Exiger(f, nom);
  std::string texte = banc_.Texte(f, nom);
  Lu(texte);
  return texte;
}

bool Singe::Visible(ui::Widget* f, const std::string& nom) {
  Exiger(f, nom);
  const bool visible = banc_.Visible(f, nom);
  Lu(visible ? "v" : "c");
  return visible;
}

bool Singe::Coche(ui::Widget* f, const std::string& nom) {
  Exiger(f, nom);
  const bool coche = banc_.Coche(f, nom);
  Lu(coche ? "x" : "o");
  return coche;
}

std::uint32_t Singe::Fond(ui::Widget* f, const std::string& nom) {
  Exiger(f, nom);
  const std::uint32_t fond = banc_.Fond(f, nom);
  Lu(std::to_string(fond));
  return fond;
}

// The side whose option button is selected, as the engines number them.
QuiJoue Singe::Selection(ui::Widget* f, const std::string& tableau) {
  if (Coche(f, tableau + "(0)")) return QuiJoue::Vous;
  if (Coche(f, tableau + "(1)")) return QuiJoue::Moi;
  return QuiJoue::Personne;
}

// What each open window shows, against its engine and its game's rules.
void Singe::Verifier() {
  const std::vector<ui::Widget*> fenetres = Ouvertes();
  singe::Exiger(banc_.Montrees() == static_cast<int>(fenetres.size()), "une fenêtre de trop");
  for (ui::Widget* f : fenetres) {
    const std::string nom = banc_.Desaccord(f);
    singe::Exiger(nom.empty(), banc_.Nom(f) + " : " + nom + " montré autrement qu'il est tenu");
  }
  VerifierCarre();
  VerifierTrappe();
  VerifierTirs();
}

void Singe::VerifierCarre() {
  const auto [f, fenetre] = Ouverte<kovar1>(p_);
  if (!f) {
    carre_ = {};
    return;
  }
  using singe::Exiger;
  const CarreMagique& jeu = fenetre->Jeu();
  for (int k = 0; k < 25; ++k)
    Exiger(Texte(f, Cellule(k)) == TexteCourt(jeu.Grille(k / 5 + 1, k % 5 + 1)),
           "case " + std::to_string(k) + " du carré");
  // Each line taken is painted at both ends in the colour of its side.
  int prises = 0, peintes[2] = {0, 0};
  for (int k = 1; k <= 8; ++k) {
    const auto [a, b] = CarreMagique::CasesDeLigne(k);
    const std::uint32_t ca = Fond(f, Cellule(a)), cb = Fond(f, Cellule(b));
    const bool prise = jeu.Lignes(k) == CarreMagique::kPrise;
    prises += prise;
    Exiger(ca == cb, "les deux bouts de la ligne " + std::to_string(k));
    Exiger(prise == (ca == kVous || ca == kMoi), "la ligne " + std::to_string(k) + " peinte");
    if (prise) ++peintes[ca == kVous ? 0 : 1];
  }
  Exiger(prises == jeu.LignesPrises() && jeu.LignesPrises() == jeu.Scores(1) + jeu.Scores(2) &&
             jeu.LignesPrises() <= 8,
         "lignes prises et scores");
  Exiger(peintes[0] == jeu.Scores(1) && peintes[1] == jeu.Scores(2), "lignes peintes et scores");
  const std::string message = Texte(f, "Label2");
  // A result shown is the one the scores give, and only once the game is over.
  bool resultatAffiche = false;
  for (const auto& [vous, moi] : {std::pair{5, 3}, {3, 5}, {4, 4}})
    resultatAffiche = resultatAffiche || message == CarreMagique::Resultat(vous, moi);
  if (resultatAffiche)
    Exiger(jeu.LignesPrises() == 8 && message == jeu.Resultat(), "le résultat annoncé");
  Exiger(Selection(f, "Option1") == jeu.Trait(), "le camp choisi est celui qui a le trait");
  for (int i = 0; i < 9; ++i)
    if (Coche(f, ui::Indexed("Option3", i)))
      Exiger(jeu.Chiffre() == i + 1, "le chiffre coché est celui du jeu");
  for (int i = 0; i < 4; ++i)
    if (Coche(f, ui::Indexed("Option2", i)))
      Exiger(jeu.Operation() == Signe(i + 1), "l'opération cochée est celle du jeu");
  // Once under way, a new number shows as soon as it is made; a start number
  // refused again during the game stays as typed, for the player to correct.
  if (carre_.fenetre == f && jeu.Etat() == 0 && jeu.Nombre() != carre_.nombre &&
      message != CarreMagique::kDepartInvalide) {
    const std::string affiche = Texte(f, "Text1");
    Exiger(affiche == TexteCourt(jeu.Nombre()) ||
               (jeu.LignesPrises() == 8 && affiche == TexteCourt(-jeu.Nombre())),
           "le nombre affiché");
  }
  carre_ = {f, jeu.Nombre()};
}

void Singe::VerifierTrappe() {
  const auto [f, fenetre] = Ouverte<kovar2>(p_);
  if (!f) return;
  using singe::Exiger;
  const JeuTrappe& jeu = fenetre->Jeu();
  Exiger(jeu.NombreCoups() <= 18, "au plus 18 coups comptés");
  Exiger(Selection(f, "Option3") == jeu.Trait(), "le camp choisi est celui qui a le trait");
  // The digit that reaches a secret ends the game before it counts as played.
  for (int d = 1; d <= 9 && jeu.Etape() == EtapeJeu; ++d)
    Exiger(Visible(f, ui::Indexed("Option1", d - 1)) == (jeu.Joueur().ChiffreJoue[d] == 0),
           "le chiffre " + std::to_string(d) + " offert tant qu'il n'est pas joué");
  // After the winning move the number from before it stays shown, as designed.
  if (jeu.Etape() == EtapeJeu)
    Exiger(Texte(f, "Label1") == TexteCourt(jeu.NombreCalcul()), "le nombre pour calcul");
  if (jeu.Joueur().Score != trappe_.vous || jeu.Programme().Score != trappe_.moi) {
    Exiger(jeu.Joueur().Score >= trappe_.vous && jeu.Programme().Score >= trappe_.moi,
           "les scores ne baissent pas");
    Exiger(Texte(f, "Label5(0)") == TexteCourt(jeu.Joueur().Score) &&
               Texte(f, "Label5(1)") == TexteCourt(jeu.Programme().Score),
           "les scores affichés");
  }
  trappe_ = {jeu.Joueur().Score, jeu.Programme().Score};
}

void Singe::VerifierTirs() {
  const auto [f, fenetre] = Ouverte<kovar3>(p_);
  if (!f) {
    tirs_ = {};
    return;
  }
  using singe::Exiger;
  const TirsCroises& jeu = fenetre->Jeu();
  Exiger(Selection(f, "Option1") == jeu.Trait(), "le camp choisi est celui qui a le trait");
  int reste = 0;
  for (int k = 0; k < 25; ++k) {
    const std::int16_t v = jeu.Grille(k / 5 + 1, k % 5 + 1);
    reste += v;
    Exiger(Visible(f, Cellule(k)) == (v != 0), "case " + std::to_string(k) + " montrée");
    if (v != 0) Exiger(Texte(f, Cellule(k)) == std::to_string(v), "chiffre de la case");
    if (tirs_.fenetre == f)
      Exiger(v == 0 || tirs_.prises[static_cast<std::size_t>(k)] == false,
             "une case prise revient");
    tirs_.prises[static_cast<std::size_t>(k)] = v == 0;
  }
  Exiger(Texte(f, "Label2(0)") == TexteCourt(jeu.ScoreVous()) &&
             Texte(f, "Label2(1)") == TexteCourt(jeu.ScoreMoi()),
         "les totaux affichés");
  // The totals are the sum of the cells taken: what is left plus them stays
  // what was dealt.
  const int donne = reste + jeu.ScoreVous() + jeu.ScoreMoi();
  if (tirs_.fenetre == f) Exiger(donne == tirs_.donne, "les totaux sont les cases prises");
  tirs_.fenetre = f;
  tirs_.donne = donne;
}

std::string LigneDeTrace(std::uint64_t n, const Singe& singe) {
  char empreinte[24];
  std::snprintf(empreinte, sizeof empreinte, "%016llx",
                static_cast<unsigned long long>(singe.Empreinte()));
  return std::to_string(n) + " " + singe.Decrire() + " [" + empreinte + "]";
}

std::string RapportDEchec(std::uint64_t n, std::uint64_t graine, const Singe& singe,
                          const std::string& quoi, const std::string& rejouer) {
  return "Échec à l'événement " + std::to_string(n) + " de la graine " + std::to_string(graine) +
         " (" + singe.Decrire() + ") : " + quoi + "\nPour le rejouer : " + rejouer;
}

}  // namespace singe
