#pragma once
// The party search of the mail screen: customers and suppliers found by name (contains, begins
// with, ends with), by document (CNPJ, CPF, RG, IE: a CNPJ or CPF found whether it is stored
// with its mask or as bare digits, registers::CONDICAO_DOCUMENTO) or by telephone (the customer's TELEFONE, the supplier's FONE), and the party picked shown in
// full. The typed text is bound; a typed "%" or "_" stays a wildcard of the name search.

#include "registers/comum/razao.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace desk {

// The party types the search offers, in the order the screen lists them; only the first two
// have a table to search.
QStringList TIPOS_RAZAO_PESQUISA();

enum class PesquisaRazao { Nenhuma, Nome, Documento, Telefone };
enum class CasamentoNome { Nenhum, Contem, Comeca, Termina };

struct FiltroRazao {
    QString tipoRazao;  // "CLIENTE" or "FORNECEDOR"
    PesquisaRazao pesquisa = PesquisaRazao::Nenhuma;
    CasamentoNome casamento = CasamentoNome::Nenhum;
    QString nome;           // the name search's text
    QString tipoDocumento;  // "CNPJ", "CPF", "RG" or "IE"
    QString documento;      // the document as typed
    QString telefone;       // the telephone as typed
};

// One party found: its code, and the eight cells of the search grid (code, name, type, "DDD-phone",
// "city - district", "state-UF", documents).
struct RazaoEncontrada {
    long long CRS = 0;
    QStringList celulas;
};
// The active parties found, in name order. Nothing for a party type without a table.
std::vector<RazaoEncontrada> PESQUISAR_RAZAO(const FiltroRazao& filtro);

// The party of that code in the table of its type code ("1" customers, "4" suppliers), cancelled
// parties included; none when there is no such row or no table for the type.
std::optional<registers::DetalheRazao> BUSCAR_RAZAO_CORREIO(const QString& IDtRS, long long CRS);

}  // namespace desk
