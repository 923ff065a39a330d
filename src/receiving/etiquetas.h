#pragma once
// The labels of the label screen: internal control labels, loose shipping labels, the invoice
// volume labels and the customer's 52S labels of a shipment document; the lookups that feed
// them (the own exit invoice by its NF-e number, the shipment document, its party, its item
// and volume grids, a unit's checklist line) and the report templates of the 52S buttons.
//
// Lookups open the shared "MERIDANO" connection and close it before they return; every value
// is bound. Printers print one document on the program's current printer (the caller has taken
// the label printer) and end it.

#include "services/portoes.h"
#include "registers/comum/razao.h"

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace receiving {

// A typed number: the services' rule (digits only, within [minimo, maximo]).
using services::portoes::NUMERO_DIGITADO;
// An NF-e number: a whole number from 1 to 2147483647.
std::optional<long long> NUMERO_NOTA(const QString& texto);

// --- label counts

// A count typed for one print batch: a whole number from `minimo` to `maximo`, or what the user is
// told ("Informe a Qtde" for none, less or what is no number; past the most one batch prints, the
// count typed and that most, so that a slip of the keys never starts a batch no one can stop).
struct QuantidadeDoLote {
    std::optional<long long> quantidade;  // nothing: refused
    QString recusa;                       // the box's text when refused
};
QuantidadeDoLote QUANTIDADE_DO_LOTE(const QString& texto, long long minimo, long long maximo, const QString& oQue);
// The most internal control labels one batch prints (each label two numbers), and the most loose
// volumes one document's labels number ("001/999": three digits).
inline constexpr long long MAIOR_LOTE_ETIQUETAS_INTERNAS = 1000;
inline constexpr long long MAIOR_QTDE_VOLUMES_AVULSOS = 999;
// What the internal labels' quantity counts, as its refusal names it: labels of two numbers each,
// so that the most (1000) reads beside the numbers it prints (2000, P000001 to P002000 from 1).
inline const QString O_QUE_ETIQUETAS_INTERNAS =
    QStringLiteral("ETIQUETAS DE DOIS NUMEROS CADA (%1 NUMEROS DE CONTROLE INTERNO)").arg(2 * MAIOR_LOTE_ETIQUETAS_INTERNAS);

// --- internal control labels

// "P" and the number, zero-filled to six digits and longer when it has more ("P1000000").
QString NUMERO_ETIQUETA_INTERNA(long long numero);
// Arial 14 bold: two blank lines, at column 4 seven blanks, INICIO, twenty blanks, FIM; one
// blank line.
void IMPRIMIR_ETIQUETA_INTERNA(const QString& INICIO, const QString& FIM);

// --- loose labels

// One loose volume of a document: its number, what its label prints, "VOL TOTAL" (the quantity,
// "005") and "VOL NF" ("002/005").
struct VolumeAvulso {
    long long ITEM = 0;
    QString NR_DF, PN_CLIENTE, RAZAO_SOCIAL, TRANSPORTADORA, VOL_TOTAL, VOL_NF;
    // the loose-volume grid's cells: item, invoice, part number, party, carrier, VOL TOTAL, VOL NF
    QStringList celulas() const;
};
// The QTDE volumes, numbered from 1.
std::vector<VolumeAvulso> VOLUMES_AVULSOS(const QString& NR_DF, const QString& PN_CLIENTE, const QString& RAZAO_SOCIAL,
                                          const QString& TRANSPORTADORA, long long QTDE);

struct EtiquetaAvulsa {
    QString RAZAO_SOCIAL, TRANSPORTADORA, NR_DF, VOL_NF, PN_CLIENTE;
};
// The loose label: the party (20 pt), the carrier (8 pt), "NFe.:" and the invoice (12 pt) with the
// volume (30 pt) on one line, the part number (10 pt); empty name, carrier or part number print
// no line of their own.
void IMPRIMIR_ETIQUETA_NF_AVULSA(const EtiquetaAvulsa& e);

// What the loose label takes of the active own exit NF-e (model 55) with that number, of that
// party type and party when not 0; the lowest fiscal-book number when several match, its first
// volume group.
struct NotaAvulsa {
    plataforma::Valor cTP, TRANSPORTADORA, QTD_VOL, IDtRS, CRS, CMZ;
};
std::optional<NotaAvulsa> BUSCAR_NOTA_AVULSA(long long NR_DF, long long IDtRS, long long CRS);

// The fiscal-book number of the active own exit NF-e (model 55) with that number: the lowest.
std::optional<long long> BUSCAR_NR_FISCAL_SAIDA(long long NR_DF);

// --- the shipment document

// What the document mode shows of an exit document with its own NF-e record (active), its
// shipment protocol, transport group and first volume group. Null fields are empty texts.
struct DocumentoEtiqueta {
    QString NR_FISCAL, PRNF, NOME_PRENOTA, IDtRS, CRS, CMZ, TIPO_RS, tpNF, IDmDF, mDF, MODELO_FISCAL, CNOP,
        NATUREZA_OPERACAO, RMX, IDtRMX, IDtransp, ModFrete, MODALIDADE_FRETE, cFRETE, NOME_FRETE, cTP, TRANSPORTADORA,
        IDtCTRLS, TIPO_CTRLS, TTCM, TIPO_COLETA, NR_DF, DT_DF, DATA_EMISSAO, HORA_EMISSAO, NOME;
    plataforma::Valor IDtEMB;
    // the first live item row of the protocol, for a shipment of type 1
    bool comItem = false;
    QString NFE_ENTRADA, CCSP, SIT_ITEM;
};
std::optional<DocumentoEtiqueta> BUSCAR_DOCUMENTO_ETIQUETA(long long NR_FISCAL);

// The packing flag of a packing type: "N" for 1 (one volume per shipped service order), "S" for
// 2 (the invoice's volumes), empty for none, ANTERIOR for any other.
QString VOLUME_POR_NOTA_DO_TIPO(const plataforma::Valor& IDtEMB, const QString& ANTERIOR);
// The document kind of a pre-note code: "VENDA" 20, "REMESSA" 8, "SERVIÇO" 16, else "NAO EXISTE".
QString TIPO_SAIDA_DA_PRENOTA(const QString& PRNF);

// The registered data of the document's party (the registers' party detail) and its 52S flag
// ("NAO" without a row): customers (type "1") and suppliers ("4"); any row, whatever its state.
// Nothing for another type or a code without a row.
struct DetalheParte {
    registers::DetalheRazao razao;
    QString IBM;
};
std::optional<DetalheParte> BUSCAR_DETALHE_PARTE(const QString& IDtRS, const QString& CRS);

// --- the grids of the document mode

// The item grid: 25 columns, one row per item row of the shipment protocol in item order
// (every state), once per part number of its product. Column 23 shows the ICMS situation for
// tax regime "3" and stays empty otherwise. An empty or non-numeric RMX: the heading alone. The
// loader fills the grid its caller has just laid out (AJUSTAR_GRADE_PEDIDO_ETIQUETA).
void AJUSTAR_GRADE_PEDIDO_ETIQUETA(plataforma::ui::ModeloGrade& g);
void CARREGAR_GRADE_PEDIDO_ETIQUETA(plataforma::ui::ModeloGrade& g, const QString& RMX, const QString& CRT_EMITENTE);

// One row of the volume grid as its labels print it: column 0 (COLUNA0), "VOL TOTAL", "VOL NF",
// and the service order the row carries (for the 52S labels).
struct VolumeEtiqueta {
    QString COLUNA0, VOL_TOTAL, VOL_NF, OS_UTIL;
};
// The volume grid: 11 columns; "S" the live numbered volumes of the transport group IDtransp
// (column 0 the running number CONTADOR_ITEM), otherwise the live item rows of the protocol
// RMX (column 0 the service order, or the sale number for a shipment of type 5). Answers each
// row's volume. Loading rows makes the grid's text blue. The loader fills the grid its caller has
// just laid out (AJUSTAR_GRADE_VOLUMES_ETIQUETA).
void AJUSTAR_GRADE_VOLUMES_ETIQUETA(plataforma::ui::ModeloGrade& g, const QString& VOLUME_POR_NOTA);
std::vector<VolumeEtiqueta> CARREGAR_GRADE_VOLUMES_ETIQUETA(plataforma::ui::ModeloGrade& g,
                                                            const QString& VOLUME_POR_NOTA, const QString& IDtransp,
                                                            const QString& RMX, const QString& IDtRMX,
                                                            long long& CONTADOR_ITEM);

// --- invoice volume and 52S labels

// The barcode text of an invoice volume label: "S" book-invoice "A" volume and total ("000567-
// 001234A002005"); any other flag invoice-book-order ("001234-000567-000089").
QString CODIGO_ETIQUETA_NF(const QString& NR_FISCAL, const QString& NR_DF, const QString& VOLUME_POR_NOTA,
                           const QString& COLUNA0, const QString& VOL_TOTAL, const QString& VOL_NF);

struct EtiquetaNota {
    QString RAZAO_SOCIAL, CODIGO, TRANSPORTADORA, NR_DF, VOL_NF, VOL_TOTAL, DT_DF;
};
// The invoice volume label: the party, the barcode "*" code "*" (38 pt), the carrier, the invoice
// with "volume/total", the date.
void IMPRIMIR_ETIQUETA_NF(const EtiquetaNota& e);

// "52S" + part number + "BRCE" + year + week + type + sequence of the first live 'OS' checklist
// line of the service order (given as its number's text); "52SBRCE" without one. The part number
// is the line's customer part number; for a divergent unit (DIVERGENTE) the part number found in
// its place, "DESCONHECIDO" when none was recorded.
QString TEXTO_52S(const QString& NR_OS, bool DIVERGENTE = false);
// The 52S label: the text as a Code 39 barcode twice (34 pt), between blank lines.
void IMPRIMIR_ETIQUETA_IBM_52S(const QString& TEXTO);

// The report template of the 52S buttons ("IBM": IBM_NF false; "IBM NF": true) for a document
// kind and item situation; SITUACAO_REPARO "DIVERGENTE S/REPARO" picks the divided template.
// Empty for a kind other than "VENDA" and "SERVIÇO".
QString MODELO_ETIQUETA_IBM(bool IBM_NF, const QString& TIPO_SAIDA, const QString& SITITEM,
                            const QString& SITUACAO_REPARO);
// Hands the template (below the installation's root folder G_LINHA) to the report engine with an
// empty destination and Action 1; with no engine installed, one OK box names the template and
// nothing prints.
void IMPRIMIR_MODELO_ETIQUETA(const QString& MODELO);

}  // namespace receiving
