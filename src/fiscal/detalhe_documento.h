#pragma once
// The document-detail engine of the fiscal detail screens that look a document up by its NF-e
// number (the own outgoing NF-e, form 469, and its siblings): the header reader (one row of the
// pre-invoice header with its own NF-e record, access key, step users, shipment protocol,
// transport, exit control, collection, receivable, code-table texts and status), the fill rules
// that turn that row into label captions, the party display, the item grid, the shipped-item
// relation grids, the receivable's instalments and the status panel's strip. Each screen gives
// its own label names through a fill map; the readers bind every key and read nothing for a key
// that is not a whole number.

#include "fiscal/grades_nfe.h"
#include "fiscal/item_grade.h"
#include "fiscal/razao_fiscal.h"

#include "platform/decimal.h"
#include "platform/valor.h"

#include <QMap>
#include <QString>

#include <vector>
#include <QStringList>

#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The header row, its fields by name without regard to case. The select list is the union of
// the screens' lists: A's columns first (so IDmDF reads the header's own), then the joined ones.
using RegistroDocumento = RegistroRazao;

// The header statement, the NF-e number and the document model bound as its two values.
QString SQL_CABECALHO_DOCUMENTO();

// The live header (SIT_REG 'E') of model `IDmDF` whose own NF-e record carries that number (the
// model the screen looked the number up by: a CT-e and an NF-e may carry one number); of the
// several rows the volumes, receivables and exit-control items can give, the first by their keys.
// Nothing for an empty number, a text that is not a whole number in range, or no such header.
std::optional<RegistroDocumento> LER_CABECALHO_DOCUMENTO(const QString& NR_DF, long long IDmDF);

// Label captions by label name: a rule that leaves a label as it was has no entry for it.
using RotulosDocumento = QMap<QString, QString>;

// The fill map of a screen: the screen's name for a label where it differs from the form-469
// name the rules write (LBLNR_DF, LBLTPEMISSAO, …); a label the screen does not carry maps to an
// empty name and is not shown.
using MapaRotulos = QMap<QString, QString>;
RotulosDocumento APLICAR_MAPA(const RotulosDocumento& rotulos, const MapaRotulos& mapa);

// The fill rules (each Null rule as its own): "000000" numbers, "DD/MM/YYYY" dates, "HH:MM:SS"
// times, "0,00" money ("###,###,##0.00"), code-and-text pairs and the user-date-time step line.
namespace regra {
QString numero(const plataforma::Valor& v);
QString data(const plataforma::Valor& v);
QString hora(const plataforma::Valor& v);
QString dinheiro(const plataforma::Valor& v);
QString passo(const plataforma::Valor& nome, const plataforma::Valor& dt, const plataforma::Valor& hr);
}  // namespace regra

// Writes the header's labels in the screen's order: identification, details, pre-invoice and
// expedition steps, shipment protocol, party keys, the 26 totals, the FCP family, the returned
// IPI and the sender's share of the interstate ICMS (vTotICMSUF_Rem, else vTotICMSUF_Remet), the
// receivable value (only when `emissaoPropria`: an own-issue outgoing document, the direction the
// row has just written into LBLtpNF being "1"), transport (the modality's account into CMBMODFRETE
// and its name into LBLMODALIDADE_FRETE), exit control, collection, additional data and status;
// the combos' texts under their names.
void MOSTRAR_CABECALHO_DOCUMENTO(const RegistroDocumento& r, RotulosDocumento& rotulos, bool emissaoPropria);

// The receivable number the row carries (the instalment grid's key); empty when Null.
QString RECEITA_DO_DOCUMENTO(const RegistroDocumento& r);

// The party display. The document's party (type and code from the header) and the own company
// with its address chain; sides by the issuer identification and direction:
//   own issue, outgoing: the party is the recipient, the company the issuer ("EMPRESA", name,
//     CNPJ, IE, UF, state code, CCM, municipality code; a Null leaves the label as it was);
//   own issue, incoming, or another party's issue: the party is the issuer.
// Types 1 and 4 read the customers and suppliers; any other type the party map's table. Name
// rule: the branch name for a "FILIAL" row, else the legal name; a Null legal name empties it.
struct EmpresaDocumento {
    plataforma::Valor RAZAO_SOCIAL, CNPJ, IE, CCM, UF, cUF, cMun;
    plataforma::Valor TIPO_RS, CADASTRO, NOME_FILIAL;  // the company's type text, registration kind, branch name
};
std::optional<EmpresaDocumento> LER_EMPRESA_DOCUMENTO(const QString& CRS_EMPRESA);

enum class ResultadoParte {
    SemParte,   // no party code (or no number, or a type without a table): nothing was read
    NaoAchada,  // a code that names no row: "NAO HA DADOS NA TABELA !"
    Mostrada,
};
inline const QString SEM_DADOS_NA_TABELA = QStringLiteral("NAO HA DADOS NA TABELA !");

struct LadosDocumento {
    QString IDtRS, CRS, IDF_EM, tpNF;
};
// What a screen asks of the party display beyond that.
struct OpcoesParte {
    // Only customers ("1") and suppliers ("4") have a table: any other type, an empty type or an
    // empty code is a party not found.
    bool soClientesFornecedores = false;
    // The own company also stands as the recipient of a document it did not issue outgoing (another
    // party's issue, or an own incoming document): its type text when it has one, the name rule.
    bool empresaDestinataria = false;
};
ResultadoParte MOSTRAR_PARTE_DOCUMENTO(const LadosDocumento& lados, RotulosDocumento& rotulos,
                                       const OpcoesParte& opcoes = {});
void MOSTRAR_EMPRESA_DOCUMENTO(const LadosDocumento& lados, const EmpresaDocumento& empresa, RotulosDocumento& rotulos,
                               const OpcoesParte& opcoes = {});

// The item grid (GRIDPEDIDO, 25 columns "ITEM" … "IDpRNF"): one row per item of the fiscal
// number in item order, with the product, the product's first live customer part number, the
// SPED item type and the ICMS tax situation. The count and the exact sum of qCom (Null adds
// nothing) come back for LBLITEM and LBLQTDEITEM. An empty or non-number key reads nothing and
// leaves the grid alone (`lida` false). The layout runs under the screen's code for it when one
// is given.
struct ItensDocumento {
    bool lida = false;
    long long linhas = 0;
    plataforma::Decimal quantidade;
    std::vector<ItemDaGrade> mostrados;  // the rows written, in the grid's order
};
void AJUSTAR_GRADE_ITENS_DOCUMENTO(plataforma::ui::ModeloGrade& GRADE);
ItensDocumento CARREGAR_GRADE_ITENS_DOCUMENTO(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL,
                                              const PassoDeAjuste& ajuste = {});

// The shipped-item relation grid of a service shipment protocol (types 1 and 2; GRIDRELDADOS,
// 17 columns "ITEM" … "SITUACAO ITEM"): one row per relation row of the protocol in item order,
// the service orders OS_ADECLI (columns 6, 7) and OS_UTIL (9, 10) joined for every type; "RMR"
// never written. A protocol without rows shows "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"
// and keeps the titles. Returns the rows written (G_QTDE_LINHAS too). The layout runs under the
// screen's code for it when one is given. The sales layout is fiscal::CARREGAR_GRADE_ITENS_COMERCIO
// (relatorio_produtos.h).
void AJUSTAR_GRADE_RELACAO_SERVICO(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_RELACAO_SERVICO(plataforma::ui::ModeloGrade& GRADE, const QString& RMX,
                                         const PassoDeAjuste& ajuste = {});

// The material-collection grid's layout (GRIDFISCAL_ERM, 16 columns "COLETA" … "STATUS COLETA");
// no reader fills it.
void AJUSTAR_GRADE_COLETA(plataforma::ui::ModeloGrade& GRADE);

// The receivable's instalments (GRIDFATURA, 10 columns, 8 titled "PARCELA" … "VALOR PAGO"): every
// row of the receivable, in duplicate order; a receivable 0, empty or no number reads nothing.
void AJUSTAR_GRADE_FATURA_DOCUMENTO(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_FATURA_DOCUMENTO(plataforma::ui::ModeloGrade& GRADE, const QString& NR_RECEITA);

// ---------------------------------------------------------------------------------------------
// The further lists and displays of a shown document (detalhe_documento_listas.cpp). Every key is
// bound; an empty key, or one that is not a whole number of 32 bits, reads nothing.

// The pre-invoice's detail lines (GRIDRELPRENOTADETALHE, 14 columns, 12 titled "N.FISCAL" …
// "CTRLI UTIL"): one row per line of the fiscal number, with the part number and name of its code
// (for the pre-note kinds "7" and "17" a stock part: its customer part number under the
// customer's part-number rule, or its own part number when the rule is empty; else a product),
// the text of its return kind and the serial and internal control of the service order used.
// G_QTDE_LINHAS counts the lines; returns them. An empty key lays the grid out and reads nothing.
void AJUSTAR_GRADE_PRENOTA_DETALHE(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_PRENOTA_DETALHE(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL,
                                         const QString& PRNF, const QString& CRS_CLIENTE);

// The invoice body (GRIDCORPONF, 13 columns "ITEM" … "IPI"): one row per line of RELNOTA of the
// fiscal number in item order; "CST" is the origin followed by the tax situation, the unit value
// and ICMS base masked "##,##0.00", the taxes and rates as read. Returns the lines.
void AJUSTAR_GRADE_CORPO_NF(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_CORPO_NF(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL);

// The entry book of a document number (7 columns "ITEM" … "STATUS MERIDANO"): one line per header
// of FISCAL_ARQLF with that number in receipt-protocol order, numbered 1, 2 … (G_QTDE_LINHAS);
// "NOTA DE ENTRADA" is the number, "-" and the date, "NATUREZA DE OPERAÇÃO" "ARR" for a header
// with a nature of operation. Nothing found (or a number that is none) shows "Não ocorreu Seleção
// de Dados !" titled "ATENÇÃO". Returns the lines.
inline const QString SEM_SELECAO_DE_DADOS = QStringLiteral("Não ocorreu Seleção de Dados !");
void AJUSTAR_GRADE_LIVRO_ENTRADA(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_LIVRO_ENTRADA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_DF);

// The items of a receipt protocol (7 columns "ITEM" … "VL.TOTAL") in item order, with the same
// message when there are none. Returns the lines.
void AJUSTAR_GRADE_ITENS_ENTRADA(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_ITENS_ENTRADA(plataforma::ui::ModeloGrade& GRADE, const QString& RMR);

// The NF-e settings of the installation's company ("CONFMRD": the active fiscal configuration row
// of the company key, its NF-e settings and tax regime); of several NF-e settings rows, the one of
// the lowest model key.
std::optional<RegistroDocumento> LER_CONFIGURACAO_FISCAL(long long cRSS);
// Its labels: LBLCRT ("0" for a Null regime), LBLREGIME (only with a regime), LBLCNPJ_EMIT,
// LBLcUFE, LBLprocEmi and LBLtpAmb and LBLtpImp with their code texts (a code outside its table
// leaves the text as it was; a Null code empties the code's label only), LBLVERSAO, LBLSERIE.
void MOSTRAR_CONFIGURACAO_FISCAL(const RegistroDocumento& r, RotulosDocumento& rotulos);

}  // namespace fiscal
