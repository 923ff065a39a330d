#pragma once
// The probe's reader: its rows cross to the screen as structs.
#include <QString>

#include <vector>

struct SondaLinha {
    long long chave;
    QString nome;
};

std::vector<SondaLinha> sondaLinhas();
