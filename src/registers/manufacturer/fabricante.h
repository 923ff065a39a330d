#pragma once
// The manufacturers (sis_produto_fabr) and their supplier link (sis_produto_fabr_fornecedor):
// the two-character manufacturer code, the checks the register runs on the database, the
// writers of a save and of a deletion, the manufacturer search and detail, the supplier search
// and detail, and the read-only lists of a manufacturer (its supplier's contacts, its
// distributors, brands, brand categories and products).
//
// Every value is bound. A procedure opens the shared connection for its call; the writers of one
// save or deletion run in one unit of work.

#include "registers/comum/razao.h"
#include "registers/comum/valores.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// --- the manufacturer code

// The symbols of a manufacturer code in their order (X before W); "0" comes first, so the code
// "01" of a register's first manufacturer goes on to "02".
inline const QString SIMBOLOS_IDFABR = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXWYZ");
// The code after the highest of `codigos` in that order: the second symbol takes its successor
// (Z is followed by A), the first symbol its own when the second was Z. Codes that are not two
// symbols of the order do not count; without any the code is "01". Nothing when the highest is
// "ZZ": the code space is exhausted.
std::optional<QString> PROXIMO_IDFABR(const QStringList& codigos);
// The same over every stored code (active and deleted), under the numbering lock
// "sis_produto_fabr.idfabr" held to the end of the caller's unit of work.
std::optional<QString> GERAR_IDFAT();

// --- checks

// An active manufacturer of that name other than `exceto`.
bool FABRICANTE_COM_NOME(const QString& FABRICANTE, std::optional<long long> exceto);
// An active link of the supplier to a manufacturer other than `exceto`.
bool FORNECEDOR_DE_OUTRO_FABRICANTE(const QString& CRS, std::optional<long long> exceto);
// A manufacturer, active or deleted, other than `exceto` with that e-mail.
bool EMAIL_DE_OUTRO_FABRICANTE(const QString& EMAIL, std::optional<long long> exceto);

// --- writers

// The record as the screen holds it (labels and boxes as typed).
struct DadosFabricante {
    QString cFABR;  // LBLcFABR (a change)
    QString FABRICANTE, COD_BARRA, LC_RVDA, LC_VDA, LOGIN, SENHA, SITE, EMAIL;
    QString CRS;  // LBLCRS: the supplier linked or picked; empty or "0" for none
};

// A new manufacturer with its link, in one unit of work under the code's lock: the next code,
// the row (its key the insert's own), then the link. Nothing, and nothing written, when the code
// space is exhausted. The password is stored in the cipher's form with the installation's key,
// and not at all when the installation has none.
std::optional<long long> INCLUIR_FABRICANTE(const DadosFabricante& d);
// A change of the manufacturer and its link in one unit of work. An empty login or password
// keeps the stored one; a password kept in the clear is put into the cipher's form; without the
// installation's key the stored password stays as it is.
void ALTERAR_FABRICANTE(const DadosFabricante& d);
// The link of a manufacturer: exactly one active row for the supplier, or (no supplier) none.
void GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR(long long cFABR, const QString& CRS);
// The manufacturer and its links marked 'X' in one unit of work.
void EXCLUIR_FABRICANTE(long long cFABR);

// --- reads

// The active manufacturers whose name matches, by code, as the search grid's rows (each keyed by
// its manufacturer): cFABR, FABRICANTE, SITE, EMAIL.
std::vector<LinhaRegistro> LINHAS_FABRICANTES(const QString& texto, Casamento casamento);
// The manufacturer as its register shows it: texts empty for Null (the dates and bar code nothing,
// the register keeps what it shows then), the margins with their cents, the linked supplier's
// code ("0" without a link) and that supplier's party detail.
struct FabricanteExibido {
    QString FABRICANTE, LC_RVDA, LC_VDA, SITE, EMAIL, LOGIN, LINK_CRS;
    std::optional<QString> DT_EM, DT_ATUA, DT_UCTO, COD_BARRA;
    DetalheRazao razao;
};
// LER_FABRICANTE's manufacturer; nothing when no active one has that key.
std::optional<FabricanteExibido> BUSCAR_FABRICANTE(long long cFABR);

// The supplier search: live suppliers by name (LIKE), by phone (FONE) or by a document, in the
// order of their names.
struct FiltroFornecedor {
    enum class Tipo { Nenhum, Nome, Fone, Documento } tipo = Tipo::Nenhum;
    QString texto;  // the name, the phone or the document as the box shows it
    Casamento casamento = Casamento::Nenhum;
    QString documento;  // "CNPJ", "CPF", "RG", "IE"
};
// The live suppliers of the search as the party grid's rows (each keyed by its code); the party
// detail of that supplier.
std::vector<LinhaRegistro> LINHAS_FORNECEDORES(const FiltroFornecedor& f);
std::optional<DetalheRazao> BUSCAR_DETALHE_FORNECEDOR(const QString& CRS);

// A party's active contacts, a manufacturer's distributors, brands and categories as their grids'
// rows, each keyed by its first cell: the contacts (CTATO, NOME_CONTATO, FONE, CELULAR, EMAIL,
// TIPO_CONTATO, NOME_CARGO, DT_NIVER, DT_UCTO, DT_EM), the distributors (DISTRIBUIDOR, CONTATO,
// FONE, SITE, PRODUTOS), the brands and the categories in their grids' order of columns.
std::vector<LinhaRegistro> LINHAS_CONTATOS(const QString& CRS);
std::vector<LinhaRegistro> LINHAS_DISTRIBUIDORES(long long cFABR);
std::vector<LinhaRegistro> LINHAS_MARCAS_FABRICANTE(long long cFABR);
std::vector<LinhaRegistro> LINHAS_CATEGORIAS(long long cFABR);
// The product type as the list shows it: 'E' "ESTOQUE", 'S' "SERVIÇO", another value
// "N.INFORMADO", Null empty.
QString TIPO_PRODUTO(const plataforma::Valor& TC);
// LER_PRODUTOS's products as the register's grid lists them: key, code, type, name, brand.
std::vector<LinhaRegistro> LINHAS_PRODUTOS(long long cFABR);

}  // namespace registers
