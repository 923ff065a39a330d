#pragma once
// A party as the registers show it: the address chain of its row, the name rule of branch rows,
// the cells of the party search grid and the party detail. The customer and supplier searches
// and details, and the manufacturer's linked supplier, read a party the same way.
//
// The chain from a party row A: its registration kind E (SIS_RS_IDCADASTRO), its type G
// (SIS_RS_IDTIPO), the postal-code row C (ZTR_CEP), the complement kind D (ZTR_COMPLEMENTO, by
// the party's own CCE or by the postal-code row's), the street type W, the district B, the
// district's region R and city S (the city comes from the district, not from the postal-code
// row), the city's area code S1, the city's state F and the state's country P. Every table is
// reached by a left join, so a missing code leaves its texts empty and keeps the party row.

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// Which CCE the complement kind D is read by.
enum class ComplementoPor { Parte, Cep };

// The columns of the chain, for the select list: E.IDcRS, E.CADASTRO, G.IDtRS, G.TIPO_RS,
// C.IDcep, C.CEP, C.ENDERECO, D.CCE, D.NOME_CCE, W.CLG, W.LOGRADOURO, B.cBAIRRO, B.BAIRRO,
// R.cREGIAO, R.REGIAO, S.cMun, S.CIDADE, S1.DDD, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS.
QString COLUNAS_ENDERECO();
// The left joins of the chain on the party alias A, in the order E, G, C, D, W, B, R, S, S1, F, P.
QString JUNCOES_ENDERECO(ComplementoPor complemento);

// A party searched by one of its documents. A CNPJ or a CPF is kept by the family's programs
// both with its mask and as bare digits ("12.345.678/0001-95", "12345678000195"): one typed
// with its whole count of digits (14, 11), with or without the mask, is looked for in both
// forms; any other text, and an RG or an IE, as typed. Answers " AND A.<coluna> IN (?, …)" on
// the bare column (its index serves the search) and adds the forms to `valores`. `coluna` comes
// from code.
QString CONDICAO_DOCUMENTO(const QString& coluna, const QString& tipo, const QString& texto,
                           plataforma::Parametros& valores);

// What the party detail shows of the current row. A Null value is an empty text, except the
// type (`tipo` false: the label keeps what it showed) and the class (Null: no class).
struct DetalheRazao {
    bool temTipo = false;
    QString tipo;
    QString nome, endereco, numero, complemento, bairro, cidade, telefone, uf, email, ddd, cep, contato;
    plataforma::Valor classe;
    QString ieRg;     // IE for class J, RG for class F
    QString cnpjCpf;  // CNPJ for class J, CPF for class F
};

}  // namespace registers
