#pragma once
// The pre-note of a new shipment: the issuer's and recipient's fiscal data, and the defaults the
// shipment takes from the customer's incoming invoice (exit nature, CFOP, OFE, protocol and
// shipment kinds, customer process). Each answers what it read; a value it did not read is
// absent, and the screen keeps what it showed. No message is shown here.

#include "linhas_rmx.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace billing {

// --- issuer and recipient
struct EntradaPartes {
    QString PRNF;
    long long cRSS = 0;       // installation
    QString CRS_EMPRESA;      // own company
    QString IDtRS, CRS;       // recipient
    QString IBM, LSTR, CCSP;  // the IBM process of the unit
};

// The freight of a shipment as the transport page shows it: each code with the name shown in its
// combo or label (both empty without the code).
struct FreteRmx {
    QString MODFRETE, MODALIDADE_FRETE, cFRETE, NOME_FRETE, IDtCTRLS, TIPO_CTRLS, cTP, TRANSPORTADORA, TTCM,
        TIPO_COLETA;
};

// The customer's settings, with the freight a new shipment starts from.
struct DadosCliente : FreteRmx {
    QString SIGLA_TFC, Opfi, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, TPAR, IBM;
    QString PARTCOD = QStringLiteral("N"), TENF, SERIALPROD = QStringLiteral("N"), IDtSERIALPROD = QStringLiteral("N");
    // the packing a shipment starts with: code 1, shown with its own text ("01-NORMAL" without a row)
    QString TIPO_EMB = QStringLiteral("01-NORMAL");
};

struct DadosPartes {
    bool semPrenota = false;  // no pre-note code: nothing was read
    // issuer: the fiscal configuration of the installation
    struct Configuracao {
        QString cRT = QStringLiteral("0"), UF_Orig, cMunFG;
        QString SERIE_NFE = QStringLiteral("1"), VERPROC_NFE = QStringLiteral("1");
        long long CUF_EMITENTE = 0;
        long long cTF = 0;
    };
    std::optional<Configuracao> configuracao;
    std::optional<plataforma::Decimal> ALIQUOTA_PIS, ALIQUOTA_COFINS;
    std::optional<plataforma::Decimal> ALIQUOTA_ICMS_SIMPLES;  // a Simples Nacional issuer's ICMS rate
    std::optional<QString> EMITENTE;                           // the own company found: its name ("" without one)
    // recipient
    struct Destinatario {
        QString TIPO_RS, DESTINATARIO, UF, CLASSE = QStringLiteral("0");
        std::optional<QString> IERG, CNPJCPF;  // only for classes "F" and "J"
        QString ETIQUETA;
    };
    std::optional<Destinatario> destinatario;
    std::optional<DadosCliente> cliente;  // a customer (party type 1)
    std::optional<QString> PSIBM;
};
// Nothing is read without a pre-note code. The rates: a Simples Nacional issuer's rounded to two
// places from the bracket's row; the normal regime's (3) from the rate tables.
DadosPartes LER_EMITENTE_DESTINATARIO(const EntradaPartes& e);

// --- the defaults of a new shipment
struct EntradaNovoEnvio {
    QString NR_NFE;  // as typed
    QString IDtRS, CRS;
    QString SIT_ITEM, StDev, PRNF, LSTR;
    QString UF_Orig, UF_Dest;
    QString CONTEXTO;  // the screen's opening context
};
struct NotaDoEnvio {
    QString DT_NFE;               // "DD/MM/YYYY"
    std::optional<QString> CNOP;  // nothing: the invoice has no entry nature ("0" is shown)
};
// The customer's incoming invoice (model 55, booked on entry, issued by the customer; the lowest
// fiscal record when two hold the number); nothing when the entry book does not hold it.
std::optional<NotaDoEnvio> LER_NOTA_DO_ENVIO(const EntradaNovoEnvio& e);

struct DefaultsEnvio {
    QString CFOPS, CNOPS;
    QString IDtPSS;              // protocol kind
    std::optional<QString> OFE;  // nothing: the pre-note or CFOP is empty, the OFE stays
};
// Exit nature and CFOP by the item situation, return status and entry nature (a divergent unit
// not at status 7, or an unknown situation, of entry nature 15 leaves as "5.903"/18), the
// protocol kind of the opening context, the OFE of the pre-note.
DefaultsEnvio DEFINIR_DEFAULTS_ENVIO(const EntradaNovoEnvio& e, const QString& CNOP);

// The customer process of a process-list key; nothing without an active row.
struct ProcessoIbm {
    QString PSIBM, SEMANA;
    long long CODIGO_PROCESSO_IBM = 0;
    QString SELS = QStringLiteral("N");
};
std::optional<ProcessoIbm> LER_PROCESSO_IBM(const QString& LSTR);

// The shipment kind by party type: "1" a customer, "2" an own company, nothing otherwise.
std::optional<QString> TIPO_RMX_DA_RAZAO(const QString& IDtRS);

// --- a concluded protocol
// The protocol with its pre-invoice, billing and revenue, each caption as shown (an amount
// "###,###,##0.00", "0,00" when it has none). Nothing when no active protocol has the number.
struct ProtocoloRmx {
    QString RMX, IDtRMX, TIPO_RMX, NR_FISCAL, IBM, IDtRS, TIPO_RS, CRS;
    long long CODIGO_PARTICIPANTE = 0;
    std::optional<QString> CNOP;  // nothing: the pre-invoice has no nature (and no name is shown)
    QString NATUREZA_OPERACAO;
    std::optional<QString> CRIADOR;  // nothing: the creator has no user row (the caption stays)
    QString PRNF, OFE, STATUS;
    QString NOME_PRENOTA, TIPO_PRENOTA;  // the pre-note's name and the pre-invoice's kind of pre-note
    QString TIPO_PROTOCOLO;              // the protocol kind's text
    QString CFOP;                        // the pre-invoice header's CFOP
    QString infAdFisco, infAdCpl;        // its stored additional data
    QString SPS;                         // the protocol's status as it stood when read
    QStringList totais;                  // the twenty totals in the order of TOTAIS_RMX
    QString vRECEITA, nFat, NR_FAT, NR_RECEITA;
    QString vTotServ, vTotVda, vTotFat;  // the services, parts sold and total its billing record holds
    // the terms of its receivable: payment form and type, financial operation, instalments, due
    // date ("dd/mm/yyyy") and currency
    QString FORMA_OPFI, TIPO_OPFI, OPERACAO_FINANCEIRA, TPAR, DT_VCTO, MOEDA;
};
// The finance pages of a shown protocol, as the billing definition's flags give them for a new
// shipment ("SIM" or "NÃO"): billed when its pre-invoice has its billing record, charged when the
// billing has its receivable (a receivable number 0 is none).
struct FaturamentoProtocoloRmx {
    QString FATURAR, COBRAR;
};
FaturamentoProtocoloRmx FATURAMENTO_DO_PROTOCOLO_RMX(const ProtocoloRmx& p);
// The labels of the pre-invoice totals the header stores (of fiscal::CAMPOS_TOTAIS_PRENOTA), in
// the order ProtocoloRmx::totais holds them.
const QStringList& TOTAIS_RMX();
std::optional<ProtocoloRmx> LER_PROTOCOLO_RMX(long long RMX);

// The protocols refused by packing that wait for the decision of process 1221 (status 473, live),
// whoever sent them, the oldest refusal first: one row each as the protocol list shows it (RMX,
// EMISSÃO "USUARIO - dd/mm/yyyy - hh:mm:ss", TIPO DE RMX, RECUSA the refusal date "dd/mm/yyyy",
// QTDE ITENS, TIPO ENTREGA).
LinhasRmx LISTAR_RMX_RECUSADOS();

// The transport a concluded protocol stored: the delivery kind of its position and the freight of
// its pre-invoice's transport group with its exit control (IDtransp its key). A protocol without
// a position or a transport group answers those parts empty; nothing when no active protocol has
// the number.
struct TransporteProtocoloRmx : FreteRmx {
    QString IDtENTREGA, TIPO_ENTREGA, IDtransp;
};
std::optional<TransporteProtocoloRmx> LER_TRANSPORTE_PROTOCOLO_RMX(long long RMX);

// The first unit of a customer protocol as the screen shows it.
struct UnidadeRmx {
    QString NR_NFE;  // nine digits
    QString DT_NFE;
    QString NR_OCC, OCC, RSTR, VEM_IBM, CCSP, SIT_ITEM, StDev, PN_DIVERGE, PSIBM;
    QString LSTR;                   // its customer process-list key, PSIBM's
    QString STATUS_DEV, NOME_RSTR;  // the texts of its return status and restriction
    long long CODIGO_PROCESSO_IBM = 0;
    QString ITEM_OCC, vVda, vSERV, PN_CLIENTE, CODPROD;
};
std::optional<UnidadeRmx> LER_PRIMEIRA_UNIDADE_RMX(long long RMX);

// What a pre-note's kind (PRNF) and specific operation (OFE) show on its pages: the restriction's
// name (a unit not repaired or divergent), the mark of a unit that came through the customer's own
// process (those and a unit returned without repair) and the "Industria" page (an
// industrialisation return with revenue).
struct PaginasPrenotaRmx {
    bool restricao = false;
    bool vemIbm = false;
    bool industria = false;
};
PaginasPrenotaRmx PAGINAS_PRENOTA_RMX(const QString& PRNF, const QString& OFE);

}  // namespace billing
