#pragma once
// The codes the external-repair screens decide by, named once: the procedures and processes of
// the workflow, the record statuses, the forms and the report kinds.

namespace external_repair {

// --- procedures (LBLPRC)
inline constexpr auto PRC_REMESSA = "30103";             // the remittance screen
inline constexpr auto PRC_MANUTENCAO_ENVIO = "30195";    // "CMER-ENVIO": maintenance of dispatches
inline constexpr auto PRC_MANUTENCAO_REMESSA = "30196";  // "CMER-REMESSA": maintenance of remittances
inline constexpr auto PRC_CONSULTA = "88296";            // "CSTA CTRLEPF"
inline constexpr auto PRC_RELATORIO = "88398";           // "RELATORIO CTRLEPF"
inline constexpr auto PRC_ESTATISTICA = "88497";         // "ESTAT CTRLEPF"

// --- processes of the workflow (LBLPSE)
inline constexpr auto PSE_RMA = "650";               // a supplier's return authorisation
inline constexpr auto PSE_OFICINA = "651";           // sent to a workshop
inline constexpr auto PSE_MANUTENCAO = "652";        // "MANUTENÇÃO CTRLEPF"
inline constexpr auto PSE_REMESSA = "653";           // the remittance
inline constexpr auto PSE_CONSULTA_STATUS = "6420";  // the consult with its status list
inline constexpr auto PSE_PENDENCIAS = "2804";       // the report with its pending lists

// --- processes of the maintenance of dispatches (procedure 30195)
inline constexpr auto PSE_ALTERAR_POSICAO = "9654";  // the supplier's position with its values
inline constexpr auto PSE_REIMPRIMIR_PROTOCOLO = "9655";
inline constexpr auto PSE_REIMPRIMIR_FICHA = "9656";  // the dispatch control sheet
inline constexpr auto PSE_ESTORNAR_ENVIO = "9657";
inline constexpr auto PSE_ESTORNAR_ORCAMENTO = "9658";  // the supplier's budget
inline constexpr auto PSE_ESTORNAR_POSICAO_REPARO = "9659";
inline constexpr auto PSE_ESTORNAR_POSICAO_CLIENTE = "9660";  // the customer's decision on the budget
inline constexpr long long PSE_ALTERAR_POSICAO_NUMERO = 9654;
inline constexpr long long PSE_PRIMEIRO_ESTORNO_NUMERO = 9656;  // 9656 to 9660: a reason is chosen
inline constexpr long long PSE_ULTIMO_ESTORNO_NUMERO = 9660;

// --- processes of the maintenance of remittances (procedure 30196)
inline constexpr auto PSE_REIMPRIMIR_REMESSA = "9663";    // the shipment protocol
inline constexpr auto PSE_REIMPRIMIR_ETIQUETAS = "9664";  // the product labels
inline constexpr auto PSE_ESTORNAR_REMESSA = "9665";

// --- record statuses (LBLSPS)
inline constexpr long long SPS_ENVIADO = 382;  // waiting for a remittance
inline constexpr long long SPS_AGUARDA_POSICAO_FORNECEDOR = 384;
inline constexpr long long SPS_AGUARDA_POSICAO_CLIENTE = 385;
inline constexpr long long SPS_ORCAMENTO_APROVADO = 388;
inline constexpr long long SPS_ORCAMENTO_REPROVADO = 389;
inline constexpr long long SPS_AGUARDA_PECA_FORNECEDOR = 390;
inline constexpr long long SPS_POSICAO_TIPO3_391 = 391;  // the two further statuses at which a
inline constexpr long long SPS_POSICAO_TIPO3_392 = 392;  // type "3" record takes a supplier position
inline constexpr long long SPS_ENVIADO_COM_ORDEM = 770;  // sent with a purchase order
inline constexpr auto SPS_AGUARDA_POSICAO_CLIENTE_TEXTO = "385";
inline constexpr auto SPS_ORCAMENTO_APROVADO_TEXTO = "388";
inline constexpr auto SPS_ORCAMENTO_REPROVADO_TEXTO = "389";

// --- record types (LBLIDtCTRLEPF, os_ctrlepf_idtipo)
inline constexpr auto TIPO_TERCERIZACAO = "1";           // an outsourced repair
inline constexpr auto TIPO_GARANTIA_TERCERIZACAO = "2";  // the warranty of an earlier outsourced repair

// --- a record's account with the supplier (LBLcCSF, os_ctrlepf_ztrccsf)
inline constexpr auto CONTA_COM_CONTRATO = "1";  // priced by the supplier's contract, per product
inline constexpr auto CONTA_SEM_CONTRATO = "3";  // the supplier's budget and the customer's decision on it

// --- the supplier's repair positions (LBLsREP, os_ctrlepf_ztrposreparo)
inline constexpr auto POSICAO_REPARO_CONTRATO = "1";    // repaired at the contract's value
inline constexpr auto POSICAO_ORCAMENTO_ENVIADO = "6";  // a budget, with its values
inline constexpr auto POSICAO_REPROVADO = "10";         // the customer refused the budget: no repair

// --- budget situations (LBLSITORCA, os_ctrlepf_sitorca)
inline constexpr auto SITUACAO_ORCAMENTO_APROVADO = "1";
inline constexpr auto SITUACAO_ORCAMENTO_REPROVADO = "3";  // "ORÇAMENTO REPROVADO  S/CONSERTO"

// --- party class (LBLIDcRS): a head office whose branches are chosen in the branch picker
inline constexpr auto CLASSE_MATRIZ = "3";

// --- freight mode (LBLMODFRETE): no freight, collected at the place ("RETIRA NO LOCAL")
inline constexpr auto FRETE_RETIRA = "9";

// --- contexts the external-repair screen opens under (LBLOUTROFORM): its own procedure's, and
// the families of processes its pop-up menu switches to
inline constexpr auto CONTEXTO_PROPRIO = "TERZ";
inline constexpr const char* CONTEXTOS_DO_MENU[] = {"ESTORNAR", "REPARO", "REIMPRIMIR"};

// --- the help dialog's topic of the external repair
inline constexpr auto TOPICO_AJUDA_CTRLEPF = "TERCERIZACAO";

// --- forms (LBLCFS)
inline constexpr auto CFS_ENVIO = "301";
inline constexpr auto CFS_RELATORIO = "302";

// --- report kinds (LBLcREL)
inline constexpr auto REL_LISTA_GERAL = "133";

// --- the delivery term "IMEDIATO" as its code label holds it
inline constexpr auto PRAZO_IMEDIATO = "999";

}  // namespace external_repair
