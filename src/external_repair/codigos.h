#pragma once
// The codes the external-repair screens decide by, named once: the forms, procedures and processes
// of the workflow, the record statuses, types, accounts and positions, and the codes a new
// remittance's note carries. Every code is typed by its kind (platform/codigo.h): a screen compares a
// label's text with it (`plataforma::Processo::lido(LBLPSE->text()) == PSE_OFICINA`,
// `umDe(plataforma::Processo::lido(t), {A, B})`) and writes its text
// (`LBLSITORCA->setText(SITUACAO_AGUARDA_CLIENTE.texto())`). The codes other areas decide by too
// (the party's class and types, the shipment protocol's kind, the freight without freight, the
// pre-note's kind, the tax regime, the currency) are the services' (services/codigos.h).

#include "services/codigos.h"

namespace external_repair {

using plataforma::Codigo;
using services::CRT_REGIME_NORMAL;
using services::EMISSAO_PROPRIA;
using services::IDCRS_MATRIZ;
using services::IDTPRNF_SAIDA;
using services::IDTRS_CLIENTE;
using services::IDTRS_FORNECEDOR;
using services::MODFRETE_SEM_FRETE;
using services::MOEDA_PADRAO;
using services::RMX_REMESSA_CTRLEPF;

// --- forms (LBLCFS)
inline constexpr plataforma::Formulario CFS_CTRLEPF{89};     // the external-repair record screen
inline constexpr plataforma::Formulario CFS_REMESSA{85};     // the remittance
inline constexpr plataforma::Formulario CFS_ENVIO{301};      // the dispatch
inline constexpr plataforma::Formulario CFS_RELATORIO{302};  // the query, report and statistics screen

// --- procedures (LBLPRC)
inline constexpr plataforma::Procedimento PRC_CTRLEPF{30101};             // the record screen's own
inline constexpr plataforma::Procedimento PRC_CMER_TERCERIZACAO{30199};   // "CMER-TERCERIZACAO"
inline constexpr plataforma::Procedimento PRC_ENVIO{30102};               // the dispatch screen's own
inline constexpr plataforma::Procedimento PRC_REMESSA{30103};             // the remittance screen's own
inline constexpr plataforma::Procedimento PRC_MANUTENCAO_ENVIO{30195};    // "CMER-ENVIO": maintenance of dispatches
inline constexpr plataforma::Procedimento PRC_MANUTENCAO_REMESSA{30196};  // "CMER-REMESSA": maintenance of remittances
inline constexpr plataforma::Procedimento PRC_CONSULTA{88296};            // "CSTA CTRLEPF"
inline constexpr plataforma::Procedimento PRC_RELATORIO{88398};           // "RELATORIO CTRLEPF"
inline constexpr plataforma::Procedimento PRC_ESTATISTICA{88497};         // "ESTAT CTRLEPF"

// --- processes of the workflow (LBLPSE)
inline constexpr plataforma::Processo PSE_RMA{650};               // a supplier's return authorisation
inline constexpr plataforma::Processo PSE_OFICINA{651};           // sent to a workshop
inline constexpr plataforma::Processo PSE_MANUTENCAO{652};        // "MANUTENÇÃO CTRLEPF"
inline constexpr plataforma::Processo PSE_REMESSA{653};           // the remittance
inline constexpr plataforma::Processo PSE_CONSULTA_STATUS{6420};  // the consult with its status list
using services::PSE_PENDENCIA_CLIENTE;              // the report with its pending lists

// --- processes of the maintenance of dispatches (procedure 30195)
inline constexpr plataforma::Processo PSE_ALTERAR_POSICAO{9654};  // the supplier's position with its values
inline constexpr plataforma::Processo PSE_REIMPRIMIR_PROTOCOLO_CTRLEPF{9655};
inline constexpr plataforma::Processo PSE_REIMPRIMIR_FICHA{9656};  // the dispatch control sheet
inline constexpr plataforma::Processo PSE_ESTORNAR_ENVIO{9657};
inline constexpr plataforma::Processo PSE_ESTORNAR_ORCAMENTO{9658};  // the supplier's budget
inline constexpr plataforma::Processo PSE_ESTORNAR_POSICAO_REPARO{9659};
inline constexpr plataforma::Processo PSE_ESTORNAR_POSICAO_CLIENTE{9660};  // the customer's decision on the budget

// --- processes of the maintenance of remittances (procedure 30196)
inline constexpr plataforma::Processo PSE_REIMPRIMIR_REMESSA{9663};    // the shipment protocol
inline constexpr plataforma::Processo PSE_REIMPRIMIR_ETIQUETAS{9664};  // the product labels
inline constexpr plataforma::Processo PSE_ESTORNAR_REMESSA{9665};

// --- record statuses (LBLSPS)
inline constexpr plataforma::Status SPS_AGUARDA_ENVIO{380};         // waiting for the dispatch to a workshop
inline constexpr plataforma::Status SPS_AGUARDA_NOTA_REMESSA{381};  // an RMA waiting for its dispatch
inline constexpr plataforma::Status SPS_ENVIADO{382};  // waiting for a remittance
inline constexpr plataforma::Status SPS_AGUARDA_POSICAO_FORNECEDOR{384};
inline constexpr plataforma::Status SPS_AGUARDA_POSICAO_CLIENTE{385};
inline constexpr plataforma::Status SPS_ORCAMENTO_APROVADO{388};
inline constexpr plataforma::Status SPS_ORCAMENTO_REPROVADO{389};
inline constexpr plataforma::Status SPS_AGUARDA_PECA_FORNECEDOR{390};
inline constexpr plataforma::Status SPS_POSICAO_TIPO3_391{391};  // the two further statuses at which a
inline constexpr plataforma::Status SPS_POSICAO_TIPO3_392{392};  // type 3 record takes a supplier position
using services::SPS_ENVIADO_COM_ORDEM;               // sent with a purchase order

// --- record types (LBLIDtCTRLEPF, os_ctrlepf_idtipo)
inline constexpr Codigo TIPO_TERCERIZACAO{1};           // an outsourced repair
inline constexpr Codigo TIPO_GARANTIA_TERCERIZACAO{2};  // the warranty of an earlier outsourced repair
inline constexpr Codigo TIPO_RMA{3};                    // a return authorised by the supplier

// --- a record's account with the supplier (LBLcCSF, os_ctrlepf_ztrccsf)
inline constexpr plataforma::Conta CONTA_COM_CONTRATO{1};  // priced by the supplier's contract, per product
inline constexpr plataforma::Conta CONTA_OFICINA{2};       // a workshop: the repair position as under contract
inline constexpr plataforma::Conta CONTA_SEM_CONTRATO{3};  // the supplier's budget and the customer's decision on it
inline constexpr plataforma::Conta CONTA_RMA{4};           // an RMA: the supplier's warranty, nothing to pay

// --- the supplier's repair positions (LBLsREP, os_ctrlepf_ztrposreparo)
inline constexpr Codigo POSICAO_REPARO_CONTRATO{1};    // repaired at the contract's value
inline constexpr Codigo POSICAO_ORCAMENTO_ENVIADO{6};  // a budget, with its values
inline constexpr Codigo POSICAO_REPROVADO{10};         // the customer refused the budget: no repair
inline constexpr Codigo POSICAO_GARANTIA_APROVADA{11};  // an RMA: the supplier repairs or swaps the unit
inline constexpr Codigo POSICAO_GARANTIA_REPROVADA{12}; // an RMA: the supplier refuses its warranty

// --- budget situations (LBLSITORCA, os_ctrlepf_sitorca)
inline constexpr Codigo SITUACAO_ORCAMENTO_APROVADO{1};
inline constexpr Codigo SITUACAO_ORCAMENTO_REPROVADO{3};  // "ORÇAMENTO REPROVADO  S/CONSERTO"
inline constexpr Codigo SITUACAO_AGUARDA_CLIENTE{9};      // "AGUARDAR POSIÇÃO DO CLIENTE"

// --- what a new remittance's note carries until its own rows give it: the pre-note kind
// (LBLPRNF), the specific operation's kind (LBLIDtOFE), the protocol kind (LBLIDtPSS), the
// fiscal document's situation (LBLIDsitdf), series (LBLSERIE) and book (LBLTLDF); its model
// is the NF-e (fiscal/codigos.h)
inline constexpr Codigo PRENOTA_REMESSA_CONSERTO{18};
inline constexpr Codigo OFE_REMESSA_CONSERTO{2};       // "2-REMESSA DE  MERCADORIA P/CONSERTO"
inline constexpr Codigo PROTOCOLO_RMX_CTRLE{31};       // "31-RMX-CTRLE PRODUÇÃO-EMBALAGEM-EXPEDIÇÃO"
inline constexpr Codigo SITUACAO_DOCUMENTO_REGULAR{1};  // "00-DOCUMENTO REGULAR"
inline constexpr Codigo SERIE_REMESSA{1};
inline constexpr Codigo LIVRO_FISCAL_REMESSA{1};

// A code the remittance's note carries with the words its screen shows beside it. A stored
// document shows those words only where it holds that very code: another code has none here.
struct CodigoDaNota {
    Codigo codigo;
    const char* escrita;

    QString texto() const { return codigo.texto(); }
    QString palavras() const { return QString::fromUtf8(escrita); }
    // the words beside a code read from a stored row (a Null column reads "")
    QString palavrasDe(const QString& guardado) const
    {
        return Codigo::lido(guardado) == codigo ? palavras() : QString();
    }
};
inline constexpr CodigoDaNota NOTA_EMISSAO_PROPRIA{EMISSAO_PROPRIA, "0- Emissão própria"};
inline constexpr CodigoDaNota NOTA_MODELO_NFE{services::MODELO_NFE, "Nota Fiscal Eletrônica-Nfe"};
inline constexpr CodigoDaNota NOTA_DOCUMENTO_REGULAR{SITUACAO_DOCUMENTO_REGULAR, "00-DOCUMENTO REGULAR"};
inline constexpr CodigoDaNota NOTA_PROTOCOLO_CTRLE{PROTOCOLO_RMX_CTRLE, "31-RMX-CTRLE PRODUÇÃO-EMBALAGEM-EXPEDIÇÃO"};

// --- contexts the external-repair screen opens under (LBLOUTROFORM): its own procedure's, and
// the families of processes its pop-up menu switches to
inline constexpr auto CONTEXTO_PROPRIO = "TERZ";
inline constexpr const char* CONTEXTOS_DO_MENU[] = {"ESTORNAR", "REPARO", "REIMPRIMIR"};

// --- the help dialog's topic of the external repair
inline constexpr auto TOPICO_AJUDA_CTRLEPF = "TERCERIZACAO";

// --- report kinds (LBLcREL)
inline constexpr Codigo REL_LISTA_GERAL{133};

// --- the delivery term "IMEDIATO" as its code label holds it
inline constexpr Codigo PRAZO_IMEDIATO{999};

}  // namespace external_repair
