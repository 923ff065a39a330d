#pragma once
// The form-level values of the shipment billing screen: what its procedures share besides the
// hidden labels, each with its "missing" value written once here. A new choice resets what it
// replaces with one call, so nothing of an earlier party or invoice is carried into the next.

#include "itens_rmx.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

namespace billing {

struct ValoresRmx {
    // identity and logs
    long long CODIGO_FORMULARIO = 0;
    long long NR_LOG_PROCESSO = 0;

    // the destination party and its settings
    long long IDcRS_RAZAO = 0;
    long long TFC_CLIENTE = 0;
    QString SIGLA_TFC;
    long long OPFISCAL_CLIENTE = 0;
    QString TENF_CLIENTE;
    QString ETIQUETA_RAZAO;
    long long CODIGO_PARTICIPANTE = 0;
    QString SERIE_NFE = QStringLiteral("1");
    QString VERPROC_NFE = QStringLiteral("1");
    long long CUF_EMITENTE = 0;
    plataforma::Decimal ALIQUOTA_PIS;
    plataforma::Decimal ALIQUOTA_COFINS;
    plataforma::Decimal ALIQUOTA_ICMS_SIMPLES;  // the Simples Nacional ICMS rate (the credit of the invoice text)
    QString SERIALPROD_CLIENTE = QStringLiteral("N");
    QString IDtSERIALPROD_CLIENTE = QStringLiteral("N");
    QString PARTCOD_CLIENTE = QStringLiteral("N");
    QString SERIAL_TEXTO;  // the serial list of the last product asked for

    // counters of the lists and the choice
    long long QTDE_SELECIONADA = 0;
    long long CONTADOR_ITENS = 0;
    long long QTDE_ITENS_NOTA = 0;
    long long QTDE_LETRA_P = 0;

    // the incoming invoice as the send confirmation finds it
    long long NR_FISCAL_ENTRADA = 0;
    long long RMR_ENTRADA = 0;
    QString CFOP_ENTRADA = QStringLiteral("VER");
    long long NR_FICHA_REPARO = 0;
    long long NR_OP_REPARO = 0;
    QString TEM_PEDIDO_INSUMO;

    // the pre-note and its conclusion
    long long CODIGO_TIPO_ENTREGA = 0;
    long long CODIGO_PROCESSO_IBM = 0;
    QString SELS_IBM = QStringLiteral("N");
    QString PN_DIVERGENTE;
    QString FATURAR;
    QString COBRAR;
    QString RESPOSTA_IMPRESSAO;
    plataforma::Decimal VALOR_INSUMOS;
    plataforma::Decimal VALOR_RECEITA;
    plataforma::Decimal VALOR_MAODEOBRA;
    plataforma::Decimal VALOR_DESCONTO_MAODEOBRA;
    plataforma::Decimal VALOR_UNITARIO_MAODEOBRA;
    long long NR_IMO = 0;  // the labour row just written
    // each unit's billed values as the staging priced its item: a unit valued, valued otherwise
    // or no longer valued since makes the conclusion stage the items again
    std::vector<FaturamentoUnidade> FATURAMENTO_NO_PREPARO;
    // whether the staged items carry the units' freight: a transport chosen since that changes it
    // stages them again at the conclusion
    bool FRETE_NA_NOTA_NO_PREPARO = true;

    // the reversal: the reason chosen (0 until one is), the register row just written and the
    // status the shown protocol stood at when it was loaded
    long long CODIGO_ESTORNO = 0;
    long long NR_REGISTRO_ESTORNO = 0;
    QString SPS_PROTOCOLO;

    // the printer of the role taken last (device name, "INDISPONIVEL" without one)
    QString IMPRESSORA;

    // Everything back to "missing" (a new start of the screen).
    void limpar() { *this = ValoresRmx{}; }

    // The settings read from a party, back to "missing" before another party is read.
    void esquecerRazao()
    {
        const ValoresRmx vazio;
        IDcRS_RAZAO = vazio.IDcRS_RAZAO;
        TFC_CLIENTE = vazio.TFC_CLIENTE;
        SIGLA_TFC = vazio.SIGLA_TFC;
        OPFISCAL_CLIENTE = vazio.OPFISCAL_CLIENTE;
        TENF_CLIENTE = vazio.TENF_CLIENTE;
        ETIQUETA_RAZAO = vazio.ETIQUETA_RAZAO;
        CODIGO_PARTICIPANTE = vazio.CODIGO_PARTICIPANTE;
        SERIALPROD_CLIENTE = vazio.SERIALPROD_CLIENTE;
        IDtSERIALPROD_CLIENTE = vazio.IDtSERIALPROD_CLIENTE;
        PARTCOD_CLIENTE = vazio.PARTCOD_CLIENTE;
    }
};

}  // namespace billing
