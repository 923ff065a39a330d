#pragma once
// The single-byte code page of the family's workstations (Windows-1252): key codes,
// upper-casing of typed characters and the password scramble work on these codes.

#include <QChar>
#include <QString>

namespace plataforma::cp1252 {

// Code 0..255 of a character, or -1 when the code page has no such character.
int codigo(QChar c);
// Character of a code 0..255 (the five codes the code page leaves free map to U+0081 etc.).
QChar caractere(int codigo);
// Upper case of a typed character in the code page (accents included; "ç" gives "Ç").
int maiuscula(int codigo);

}  // namespace plataforma::cp1252
