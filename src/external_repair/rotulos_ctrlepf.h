#pragma once
// What the external-repair record screens show of a unit, of its live record and of a dispatch:
// records in the form the screens show them (dates "dd/mm/yyyy", times "HH:MM:SS", money
// "###,###,##0.00", a step's "who - when"), which each screen writes into its own controls.

#include "ctrlepf.h"

#include "services/grades.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace external_repair {

// A code and its text as a screen shows them: both empty when the code is Null.
struct CodigoETexto {
    QString codigo, texto;
};

// The unit of a service order (LER_OS_UNIDADE's first row): order, receipt, product, customer,
// account and situations.
struct UnidadeCtrlepf {
    QString NR_OS, RMR, NRFE, NR_DF, CODPROD, CODIGO, PARTN, EQP, NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA,
        SERIAL_CLIENTE, DM, SIT_ITEM, CRS, RAZAO_SOCIAL, USUARIO_OS;
    QString PN_DIVERGE;  // the right part number of a divergent item
    CodigoETexto CCSP, SERVICO, SITUACAO_PRODUTO, SITUACAO_OS, STATUS;
    // the customer's head office (nothing for Null) and whether it charges: "SIM" for head office 1,
    // else "NÃO"
    std::optional<QString> CMZ;
    QString COBRA;
    QString DT_EM, HR_EM;  // the unit's entry
    QString DT_DF;         // the entry note's date
    // the sector: nothing without a sector code; with one, code and name both empty when the
    // sector has no name
    std::optional<CodigoETexto> SETOR;
    QString DIAS;  // the days since the entry date (0 without one)
};
// Nothing when the order is not found.
std::optional<UnidadeCtrlepf> UNIDADE_CTRLEPF(long long NR_OS);

// The order's live record (LER_OS_CTRLEPF's first row) as the workflow, maintenance and dispatch
// screens show it: its own page, its dispatch, its remittance, the supplier's position and budget
// and the customer's position.
struct RegistroCtrlepf {
    QString NR_CTRLEPF;  // "0" for Null
    // the type, and its text with it; nothing for Null (the screen keeps what it showed)
    std::optional<QString> IDtCTRLEPF, TIPO_CTRLEPF;
    QString EMITIDO;  // who made the record and when
    CodigoETexto CONTA, STATUS;
    // dispatch
    QString NR_ENVIO, ENVIADO;
    CodigoETexto FORNECEDOR;
    // remittance: the record, the shipment protocol and its steps, the remittance invoice and its
    // steps, the exit control and its protocol, the exit
    QString NR_RMT, REMETIDO, RMX, NR_PRNFS, RMX_EMITIDO, RMX_EMBALAGEM, RMX_PARA_EXPEDICAO, RMX_EXPEDICAO;
    // the packaging's receipt of the protocol (RPP), stamped as the record's other steps are
    QString RMX_RECEBIDO;
    QString NOTA_REMESSA, NOTA_EMITIDA, NOTA_REGISTRADA, NOTA_LIBERADA;
    QString NR_CTRLS, TIPO_CTRLS, CTRLS_EMITIDO, NR_ERM, ERM_EMITIDO, SAIDA;
    // the supplier's position: dates and times as their masked boxes show them ("__/__/____" for
    // Null), the terms as numbers (nothing for Null)
    CodigoETexto POSICAO;
    QString FORNECEDOR_INFORMOU, DT_POS, HR_POS, DT_PRZ, POSICAO_INFORMADA;
    std::optional<QString> PrzE;
    QString DT_ORCA, HR_ORCA, DT_VAL, OBSORCAMENTO, DESCRICAO_SERVOFICINA;
    std::optional<QString> PRZ_ORCA;
    ValoresOrcamento valores;
    // the customer's position
    CodigoETexto SITUACAO_ORCA;
    QString CLIENTE_INFORMOU, DT_PCLI, HR_PCLI, DOCUMENTO, CLIENTE_POSICIONADO;
};
// Nothing without a live record.
std::optional<RegistroCtrlepf> REGISTRO_CTRLEPF(long long NR_OS);
// The record a reprint prints: the order's newest record that is not cancelled, live or closed (a
// trip that is over keeps its protocol and its dispatch sheet), record NR_CTRLEPF first when it is
// one of them. Nothing without one.
std::optional<RegistroCtrlepf> REGISTRO_CTRLEPF_REIMPRESSO(long long NR_OS, long long NR_CTRLEPF);

// The live dispatch NR_ENVIO (LER_ENVIO_CTRLEPF) as the maintenance shows it: number, who sent it
// and when, supplier, purchase order and status, each text empty with its Null code.
struct DespachoCtrlepf {
    QString NR_ENVIO, ENVIADO;
    CodigoETexto FORNECEDOR, OCF, STATUS;
};
// Nothing when it is not found.
std::optional<DespachoCtrlepf> DESPACHO_CTRLEPF(long long NR_ENVIO);

// A live record of a dispatch as the dispatch contents grids list it: its cells (type, number,
// customer, order, part number, product code, product, internal control, serial) and its keys.
struct UnidadeDoEnvio {
    long long ITEM = 0;  // its place in the dispatch, from 1
    QString CTRLEPF, NR_CTRLEPF, RAZAO_SOCIAL, NR_OS, PN_CLIENTE, CODIGO, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA;
    // the row's cells in the contents grid's ten columns, its item number first
    QStringList celulas() const;
};
// The live records of dispatch NR_ENVIO, each once; none for 0.
std::vector<UnidadeDoEnvio> UNIDADES_DO_ENVIO(long long NR_ENVIO);
// The dispatch contents grid GRIDRELENVIO: its ten columns (the item number first).
std::span<const services::grade::Coluna> COLUNAS_ENVIO_DETALHE();

}  // namespace external_repair
