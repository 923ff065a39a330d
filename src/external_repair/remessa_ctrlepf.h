#pragma once
// The remittance of external-repair dispatches to a supplier: the readers of the remittance
// screen (dispatches waiting for a remittance, their units, the party, the issuer's fiscal
// configuration and the supplier's address), its rules (dispatch type, volume check, status,
// the fiscal columns of a note line) and the staging of the remittance note's items.

#include "proximo_status.h"

#include "platform/codigo.h"
#include "platform/valor.h"
#include "platform/decimal.h"
#include "platform/regras.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace external_repair {

// --- readers

// The transport the remittance's transport page shows, each code with its words: freight mode,
// freight account, exit control, collection and carrier.
struct TransporteRemessa {
    QString ModFrete, MODALIDADE_FRETE, cFrete, NOME_FRETE, IDtCTRLS, TIPO_CTRLS, TTCM, TIPO_COLETA, cTP,
        TRANSPORTADORA;
};

// The codes of a dispatch row as the database holds them (not read back from the grid's texts).
struct CodigosEnvioRemessa {
    QString IDtCTRLS, IDtEMB, TTCM, QTD_VOL;
};
// A dispatch as the remittance's dispatch grid lists it (after the mark column): number, party
// kind, name, date, type, purchase order and its item, freight mode and its text, freight and its
// text, exit control, packing, volumes (a whole number), collection, carrier code and name, the
// dispatch's situation; and its codes.
struct EnvioRemessa {
    QString NR_ENVIO, TIPO_RS, RAZAO_SOCIAL, DT_EM, TIPO_CTRLEPF, OCF, ITEM, ModFrete, MODALIDADE_FRETE, cFrete,
        NOME_FRETE, TIPO_CTRLS, TIPO_EMB, QTD_VOL, TIPO_COLETA, cTP, TRANSPORTADORA, SIT_ECTRLEPF;
    CodigosEnvioRemessa codigos;
    // its 18 cells, in that order
    QStringList celulas() const;
};
std::vector<EnvioRemessa> ENVIOS_DA_REMESSA(long long CRS, const QString& IDtCTRLEPF);
// The status of the dispatches the remittance (653) lists: sent, waiting for a remittance (382).
plataforma::Status STATUS_A_REMETER();

// A live record of a dispatch as the remittance's unit grid lists it (after its item number):
// order, customer, part number, product, internal control, serial, product code and key, the
// purchase order and its item.
struct UnidadeDaRemessa {
    QString NR_OS, RAZAO_SOCIAL, PN_CLIENTE, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, CODIGO, CODPROD, OCF, ITEM;
    QString NR_ENVIO;  // the dispatch it was listed in (not shown)
    // its ten cells, in that order
    QStringList celulas() const;
};
// The live records of dispatch NR_ENVIO (LER_UNIDADES_REMESSA's rows).
std::vector<UnidadeDaRemessa> UNIDADES_REMESSA(long long NR_ENVIO);

// The supplier's name and the type's text of that dispatch; nothing when it is not live.
struct CabecalhoEnvio {
    QString RAZAO_SOCIAL, TIPO_CTRLEPF;
};
std::optional<CabecalhoEnvio> CABECALHO_ENVIO(long long NR_ENVIO);

// That party as the dispatch and remittance screens show it: keys and name, its head office and
// label kind (nothing when Null).
struct ParteRemessa {
    QString CRS, IDtRS, IDcRS, RAZAO_SOCIAL;
    std::optional<QString> CMZ, ETIQUETA;
};
std::optional<ParteRemessa> BUSCAR_PARTE_REMESSA(const QString& TIPO, const QString& RAZAO_SOCIAL);

// The issuer's fiscal configuration of installation cRSS. Without a configuration row the
// regime is 3 (normal) and the model and series stay unknown.
struct FiscalEmitente {
    bool encontrado = false;
    QString cRT = QStringLiteral("3"), cTF, UF_Orig, cMunFG, IDmDF, serie, verProc, cUF;
};
FiscalEmitente LER_FISCAL_EMITENTE(long long cRSS);

// The simple-national rates of table TFA_SN (its live row), as read.
struct TributosSimples {
    bool encontrado = false;
    plataforma::Valor pSN, pICMS, pPIS, pCofins;
};
TributosSimples LER_TRIBUTOS_SIMPLES(long long TFA_SN);

// The supplier CRS as the remittance note addresses it: its state (through its postal code,
// district and city), its name and the flags of its fiscal record. Nothing for an unknown one.
struct FornecedorRemessa {
    QString UF_Dest, RAZAO_SOCIAL, PARTCOD, CVL4;
};
std::optional<FornecedorRemessa> LER_FORNECEDOR_REMESSA(long long CRS);

// --- rules

// The remittance note's operation codes of an external-repair type: 1 "TERCERIZAÇÃO" 37/3,
// 2 "GAR.TERCZ" 34/3, 3 "RMA" 41/53. Any other type has none (empty texts).
struct OperacaoRemessa {
    QString TIPO, OFE, CNOP;
};
OperacaoRemessa OPERACAO_DO_TIPO(const QString& IDtCTRLEPF);

// The font size of the chosen party's name by its length: under 20 characters 14, under 40 12,
// under 50 10, else 8.
int TAMANHO_FONTE_RAZAO(int tamanho);

// The volume check before a remittance is written: "" when it passes, else the message.
// Packing "1" (normal) needs one volume per note item, any other packing at most one per item.
QString CONFERIR_VOLUMES(const QString& IDtEMB, const QString& QTD_VOL, const QString& QTD_IPRNF);

// The first of the products CODPRODS whose live service row has no value for sending (a
// product without such a row, or with 0, passes); empty when every one passes.
QString PRODUTO_SEM_VALOR_ENVIO(const QStringList& CODPRODS);

// The status of the remittance's next step: under the remittance process (653) its conclusion gives
// the new shipment protocol 470 ("CONCLUIR") and the dispatched records 383 ("AT.ESPECIFICO");
// under the remittance reversal (9665) the records go back to 382 ("ESTORNAR"). The same step
// under any other process, and any other step, is refused with the process that takes it.
ProximoStatus STATUS_REMESSA(const QString& PROCESSO, const QString& PSE);

// The help line of the remittance screen's start. Opened for the remittance (653) it names the
// actions of its right-click menu, which is the one way to the remittance's maintenance (the
// reprints 9663 and 9664, the reversal 9665); switched by that menu to a mode (CONTEXTO
// "REIMPRIMIR", "ESTORNAR") it names the mode and what to choose and type.
QString AJUDA_INICIAR_REMESSA(const QString& CONTEXTO);
// The help line with a remittance shown (action word "SEL"): the remittance's own (653) asks for
// its conclusion; its maintenance names what the process does with the protocol shown, by the
// button it offers (the reprints' "Reimprimir", the reversal's page and "Estornar").
QString AJUDA_SEL_REMESSA(const QString& PSE);
// The help line while the screen waits for its first choice (action word "INFORMAR"): the
// remittance's own (PSE empty) the dispatch list's, naming its "ENVIAR"; a maintenance process
// the protocol number its box "RMX" asks for, read at Enter.
inline const QString AJUDA_LISTA_ENVIOS = QStringLiteral(
    "DE UM DUPLO CLICK NO ITEM PARA SELECIONALO P/ENVIAR ,APOS SELECIONADOS OS ITENS TECLE ENVIAR");
QString AJUDA_INFORMAR_REMESSA(const QString& PSE);

// The choice the remittance process (653 of the remittance screen, PRC_REMESSA) still waits for
// before its "Concluir" is offered, as the screen says it beside its help line: while the
// dispatches are shown for the remittance (action word "SEL") the delivery kind is open, whose
// choice offers "Concluir" (and moves the action word on). Empty when nothing is open.
QString ESCOLHA_PENDENTE_REMESSA(const QString& PRC, const QString& PSE, const QString& PROCESSO);

// The fiscal columns of a remittance note line: for types 1 and 2 CFOP 5915 (6915 when the
// supplier's state differs from the issuer's), ICMS situation id 5 (regime 1 or 2) or 14
// (regime 3), PIS and COFINS 8. RMA and regimes outside 1–3 give no CFOP and no ids (empty).
struct FiscalLinha {
    QString CFOP, IDcstICMS, IDcstPis, IDcstCofins;
};
FiscalLinha FISCAL_DA_LINHA(const QString& IDtCTRLEPF, const QString& cRT, const QString& UF_Orig,
                            const QString& UF_Dest);

// --- staging of the note's items

// One unit of the remittance as the item grid holds it.
struct UnidadeRemessa {
    QString CODIGO, PN_CLIENTE, OSADECLI, CODPROD, OCF, ITEM_OCF;
    QString NR_ENVIO;  // the dispatch it was listed in (empty: not known)
};
// What the staging reads of the screen besides the units.
struct ContextoRemessa {
    QString CRS, PARTCOD, UF_Orig, UF_Dest, cRT, IDtCTRLEPF;
};

// Stages the note items of the units in zxtemp_rmx_ctrlepf under a new work id (taken under the
// numbering lock) and answers it: one line per product in order of first appearance, with the
// quantity and value of all its units; a unit whose service order does not exist is skipped.
// Lines are computed first, then inserted in one unit of work. No unit: nothing, answers 0.
long long GRAVAR_ZXTEMP_RMX_CTRLEPF(const std::vector<UnidadeRemessa>& UNIDADES, const ContextoRemessa& CONTEXTO);

// The note item grid: caption, source column, mask (none: the value's text), width, alignment
// (4 centre, 1 left).
struct ColunaPedido {
    const char* titulo;
    const char* origem;
    const char* mascara;
    int largura;
    int alinhamento;
};
std::span<const ColunaPedido> COLUNAS_PEDIDO_REMESSA();

// A staged line as the note item grid shows it: its item and a cell a column of
// COLUNAS_PEDIDO_REMESSA (a Null value empty).
struct LinhaPrenota {
    QString ITEM;
    QStringList celulas;
};
// The staged lines of a work id and the sum of their quantities.
struct LinhasPrenota {
    std::vector<LinhaPrenota> linhas;
    plataforma::Decimal quantidade{0};
};

// LER_ZXTEMP_RMX_CTRLEPF's lines of work id IDRMX (at the first) with the sum of their qCom.
LinhasPrenota LER_LINHAS_PRENOTA(long long IDRMX);

// The abort: every staged line of work id IDRMX cancelled ('X'). Nothing for 0.
void CANCELAR_ZXTEMP_RMX_CTRLEPF(long long IDRMX);

}  // namespace external_repair
