/*
 * Moves protocol data between the database readers, the screen's controls and the printed sheet,
 * and builds the grids and fields that show it. Controls are found by name, and static tables pair
 * these names with record fields, so that filling and emptying work from the same lists. Grids are
 * laid out first and filled after, with a row counter passed by reference that tells where the
 * next rows go. Labels such as LBLPSE and LBLRMR carry the state between methods, so they must be
 * written before a method that reads them runs. Printing gathers the label texts and the rows kept
 * for a grid, then cuts them to what the grid shows.
 */
#include "TelaProtocolo.h"
#include "codigos.h"

#include "itens_rmr.h"
#include "paineis_pesquisa.h"

#include "services/combos.h"
#include "services/interno.h"
#include "services/portoes.h"
#include "services/protocolo_rmr.h"
#include "services/relatorio.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sistema.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace receiving {

QString TelaProtocolo::carimbo()
{
    // The clock is read once, so the date and the time of the stamp belong to the same instant,
    // even around midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return core::SESSAO().USUARIO + QStringLiteral(" - ") + momento.dataTexto() + QStringLiteral(" - ") +
           momento.horaTexto();
}

void TelaProtocolo::presetarEnvioNovo()
{
    using plataforma::ui::Combo;
    using plataforma::ui::Rotulo;
    // Code and text go in pairs: the label holds the code, the combo the words for it. Changing
    // one without the other would leave the screen showing one type and holding another.
    controleComo<Rotulo>("LBLIDtENTREGA")->setText(IDtENTREGA_ELEVADOR.texto());
    controleComo<Combo>("CMBTIPO_ENTREGA")->setTextValue("2-ELEVADOR");
    controleComo<Rotulo>("LBLIDtENVIO")->setText(IDtENVIO_NORMAL.texto());
    controleComo<Combo>("CMBTIPO_ENVIO")->setTextValue("1-NORMAL");
    // A word stands here in place of a number, so whoever reads LBLnENVIO as a number must allow
    // for text.
    controleComo<Rotulo>("LBLnENVIO")->setText("NOVO");
    controleComo<Rotulo>("LBLFC_DT_HR_ENVIO")->setText(carimbo());
}

void TelaProtocolo::escolherDepartamento(plataforma::ui::Combo& departamento, plataforma::ui::Combo& setor,
                                         plataforma::ui::Rotulo& cDepto)
{
    setor.setEnabled(true);
    // The code must be in `cDepto` before the sectors are loaded, because the next call filters
    // them by that label.
    cDepto.setText(QString::number(
        core::BUSCAR_CODIGO_POR_TEXTO(&departamento, "sis_rs_empresa_diretoria_depto", "NOME_DEPTO", "cDepto")));
    services::CARREGAR_COMBO_FILTRO_NUMERO(setor, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cDepto",
                                           cDepto);
}

void TelaProtocolo::ajustarItensRmr(plataforma::ui::Grade& grade, const QString& IDtRMR, bool manutencao)
{
    // Decides the fourth column: "IDPROD" for the listed types, "OS" for the rest. In maintenance
    // only the goods return counts, so IDtRMR_COMPRA gives "IDPROD" with `manutencao` false and
    // "OS" with it true.
    const bool estoque = manutencao ? plataforma::Codigo::lido(IDtRMR) == IDtRMR_DEVOLUCAO_MERCADORIA
                                    : plataforma::umDe(plataforma::Codigo::lido(IDtRMR),
                                                       {IDtRMR_COMPRA, IDtRMR_AQUISICAO, IDtRMR_DEVOLUCAO_MERCADORIA});
    // Four columns before the common eight and two after make fourteen; the part number title
    // falls on the ninth.
    ajustarColunas(
        grade, colunasItensRmr({{"ENVIO", 1000, CENTRO},
                                {"ITEM", 1000, ESQUERDA},
                                {"SUBITEM", 1000, ESQUERDA},
                                {estoque ? "IDPROD" : "OS", 1000, ESQUERDA}},
                               manutencao ? "PARTNUMBER" : "PN CLIENTE",
                               {{"SERIAL CLIENTE", 2000, ESQUERDA}, {"STATUS DO PROCESSO MERIDANO", 10000, ESQUERDA}}));
}

// Builds the layout as `primeiras`, eight common columns, then `ultimas`. Cells are placed by
// position, so a column added or moved here must be matched in the rows written to every grid that
// uses this layout.
std::vector<TelaProtocolo::ColunaGrade> TelaProtocolo::colunasItensRmr(std::initializer_list<ColunaGrade> primeiras,
                                                                       const char* tituloPn,
                                                                       std::initializer_list<ColunaGrade> ultimas)
{
    std::vector<ColunaGrade> colunas(primeiras);
    colunas.insert(colunas.end(), {{"CTRLI", 1000, ESQUERDA},
                                   {"SERIE", 1500, ESQUERDA},
                                   {"SETOR", 1000, ESQUERDA},
                                   {"SIT ITEM", 1500, ESQUERDA},
                                   {tituloPn, 1500, ESQUERDA},
                                   {"CODIGO", 900, ESQUERDA},
                                   {"DESCRICAO PRODUTO", 4000, ESQUERDA},
                                   {"OBSERVAÇÃO DO ITEM", 4000, ESQUERDA}});
    colunas.insert(colunas.end(), ultimas);
    return colunas;
}

void TelaProtocolo::preencherListaRmr(plataforma::ui::Grade& grade, const ListaRmr& lista, long long& contador)
{
    // Stored before the test for an empty list, so listaMostrada never keeps the rows of an
    // earlier search.
    listaMostrada = lista.linhas;
    // An empty list leaves the grid and `contador` untouched and hides the count, which would
    // otherwise still show the former total.
    if (lista.linhas.empty()) {
        plataforma::ui::mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        definirVisivel("LBLITENSELECIONADOS", false);
        return;
    }
    // Must come before the caption, since it is this call that brings `contador` up to date.
    preencherLinhas(grade, celulasDe(lista.linhas), contador);
    definirLegenda("LBLITENSELECIONADOS",
                   QStringLiteral("Foram selecionados >> ") + QString::number(contador) + QStringLiteral(" Items"));
    definirVisivel("LBLITENSELECIONADOS", true);
}

void TelaProtocolo::carregarListaProtocolos(plataforma::ui::Grade& grade, long long& contador,
                                            const PaineisPesquisaRmr& paineis, const QString& NR_NFE)
{
    FiltroListaRmr f;
    f.PSE = legenda("LBLPSE");
    // The two fields set after this call hold whatever the panels wrote into the filter.
    paineis.preencher(f);
    f.datasNosProtocolos = true;
    f.NR_NFE = NR_NFE;
    preencherListaRmr(grade, LISTAR_PROTOCOLOS_RMR(f), contador);
}

void TelaProtocolo::ajustarGradeProtocolos(plataforma::ui::Grade& grade, long long& contador)
{
    trap("D-0144-00027", "AJUSTAR_GRIDRMR", [&] {
        // The next fill starts at row `contador` + 1, so a zero here makes it start right under
        // the titles.
        contador = 0;
        ajustarListaProtocolos(grade);
    });
}

void TelaProtocolo::carregarGradeProtocolos(plataforma::ui::Grade& grade, long long& contador,
                                            const PaineisPesquisaRmr& paineis, const QString& NR_NFE)
{
    trap("D-0144-00026", "CARREGAR_GRIDRMR", [&] {
        // The layout comes first because it also resets the counter; without it the rows would be
        // written below the count of the previous list.
        ajustarGradeProtocolos(grade, contador);
        carregarListaProtocolos(grade, contador, paineis, NR_NFE);
    });
}

void TelaProtocolo::ajustarItensNotaEntrada(plataforma::ui::Grade& grade, const char* tituloPn)
{
    ajustarColunas(grade, {{"ITEM", 500, CENTRO},
                           {"CODPROD", 800, ESQUERDA},
                           {"QTDE", 1000, ESQUERDA},
                           {"CODIGO", 900, ESQUERDA},
                           {"DESCRICAO PRODUTO", 6000, ESQUERDA},
                           {tituloPn, 2500, ESQUERDA}});
}

void TelaProtocolo::carregarItensNotaEntrada(plataforma::ui::Grade& grade, long long& contador, bool soAtivos)
{
    const QString rmr = legenda("LBLRMR");
    // With no protocol chosen the method leaves at once: the counter, the grid and the count
    // labels stay as they are.
    if (rmr.isEmpty()) return;
    contador = 0;
    // Text that is not a whole number is searched as protocol 0 instead of raising an error.
    const auto linhas = LISTAR_ITENS_NOTA_ENTRADA(plataforma::regras::inteiro(rmr).value_or(0), soAtivos);
    // With no items the message is shown and the grid is not written, but the labels below still
    // receive "0".
    if (linhas.empty()) plataforma::ui::mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    else preencherGuardando(grade, linhas, contador);
    definirLegenda("LBLQTDEITENS", QString::number(contador));
    // Not every screen has this second count, so it is looked for before it is written. It starts
    // equal to the total.
    if (findChild<QObject*>(QStringLiteral("LBLQTDEITENS_SEL")))
        definirLegenda("LBLQTDEITENS_SEL", QString::number(contador));
}

// `dataPrimeiro` turns round the titles of the two stamp columns. Pass the same value to
// carregarEnviosRmr, which hands it to the reader, or the titles will not agree with the order of
// the texts under them.
void TelaProtocolo::ajustarEnviosRmr(plataforma::ui::Grade& grade, bool dataPrimeiro)
{
    ajustarColunas(
        grade,
        {{"ENVIO", 800, CENTRO},
         {"RMR", 800, ESQUERDA},
         {"DESTINO/SETOR", 3000, ESQUERDA},
         {dataPrimeiro ? "DATA/HORA/FUNCIONARIO DO ENVIO" : "FUNCIONARIO DO ENVIO-DATA/HORA", 5000, ESQUERDA},
         {"QTDE", 800, ESQUERDA},
         {"TIPO ENTREGA", 2000, ESQUERDA},
         {dataPrimeiro ? "DATA/HORA/FUNCIONARIO DA LIBERAÇÃO" : "FUNCIONARIO DA LIBERAÇÃO-DATA/HORA", 5000, ESQUERDA},
         {"STATUS", 7000, ESQUERDA}});
}

std::vector<LinhaNumerada> TelaProtocolo::carregarEnviosRmr(plataforma::ui::Grade& grade, const QString& RMR,
                                                            bool dataPrimeiro)
{
    // With no protocol number nothing is read and the grid keeps its rows; the caller gets an
    // empty list.
    if (RMR.isEmpty()) return {};
    auto linhas = LISTAR_ENVIOS_DO_RMR(plataforma::regras::inteiro(RMR).value_or(0), dataPrimeiro);
    // One row more than the list, for the titles: 3 sendings give 4 rows, and none leaves the
    // titles alone.
    grade.setRows(1 + static_cast<int>(linhas.size()));
    grade.escreverLinhas(1, celulasDe(linhas));
    return linhas;
}

void TelaProtocolo::ajustarListaEnvios(plataforma::ui::Grade& grade, bool comStatus)
{
    std::vector<ColunaGrade> colunas = {
        {"ENVIO", 1000, CENTRO},         {"RMR", 1000, ESQUERDA},           {"DT ENVIO", 1000, ESQUERDA},
        {"HR ENVIO", 1000, ESQUERDA},    {"DESTINO/SETOR", 3000, ESQUERDA}, {"RAZAO SOCIAL", 5000, ESQUERDA},
        {"NOTA FISCAL", 1200, ESQUERDA}, {"TIPO RMR", 3000, ESQUERDA},      {"ITENS", 900, ESQUERDA}};
    // Added last, so the nine columns before it keep their positions with or without the status.
    if (comStatus) colunas.push_back({"STATUS MERIDANO", 10000, ESQUERDA});
    ajustarColunas(grade, colunas);
}

void TelaProtocolo::ajustarListaProtocolos(plataforma::ui::Grade& grade)
{
    ajustarColunas(grade, {{"RMR", 1000, CENTRO},
                           {"DATA RCTO", 1000, ESQUERDA},
                           {"HR RCTO", 1000, ESQUERDA},
                           {"RAZAO SOCIAL", 4000, ESQUERDA},
                           {"NOTA FISCAL", 1200, ESQUERDA},
                           {"TIPO RMR", 4000, ESQUERDA},
                           {"ITENS", 800, ESQUERDA},
                           {"QTDE", 800, ESQUERDA},
                           {"TIPO RMERC", 4000, ESQUERDA},
                           {"FUNCIONARIO-DATA-HORA-EMISSAO", 3500, ESQUERDA},
                           {"STATUS DO PROCESSO MERIDANO", 10000, ESQUERDA}});
}

// An empty result means that the text gives no usable number. escolherRmrOuEnvio answers it with
// the not-found notice and runs no search.
std::optional<long long> TelaProtocolo::numeroDigitado(const QString& texto)
{
    return services::portoes::inteiro32(texto);
}

// Puts the typed number in the label of the chosen kind, validates it against the process in
// LBLPSE and answers whether the screen may go on. The label is written before the check, so a
// refused number is still in it when the answer is false.
bool TelaProtocolo::escolherRmrOuEnvio(const QString& selecao, const QString& numero, plataforma::ui::Rotulo& RMR,
                                       plataforma::ui::Rotulo& nENVIO)
{
    if (selecao == QLatin1String("RMR")) {
        RMR.setText(numero);
        const auto rmr = numeroDigitado(RMR.text());
        return rmr ? services::VALIDAR_RMR_PROCESSO(LBLPSE->text(), *rmr) : services::AVISAR_RMR_NAO_LOCALIZADO();
    }
    if (selecao == QLatin1String("ENVIO")) {
        nENVIO.setText(numero);
        // a number out of range is a sending that does not exist
        const auto envio = numeroDigitado(nENVIO.text());
        const bool passa =
            envio ? services::VALIDAR_RMR_ENVIO(LBLPSE->text(), *envio) : services::AVISAR_RMR_NAO_LOCALIZADO();
        if (!passa) return false;
        // A sending is only the way to its protocol: once it is accepted, the protocol number is
        // looked up from it, so that both labels agree. A refused sending has already returned and
        // leaves `RMR` alone.
        RMR.setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(&nENVIO, "DEREC_RMR_POSICAO", "nENVIO", "RMR")));
    }
    // Reached by an accepted sending and also by a selection that is neither word, which writes
    // nothing and passes.
    return true;
}

// Takes a snapshot of the labels as text, with no conversion or check. The controls looked up by
// name are used without a test for null, so the screen must have all four of them.
ComandoRmr TelaProtocolo::comandoDoProtocolo() const
{
    using plataforma::ui::Rotulo;
    ComandoRmr c;
    c.PRC = LBLPRC->text();
    c.PSE = LBLPSE->text();
    c.IDtRMR = controleComo<Rotulo>("LBLIDtRMR")->text();
    c.RMR = controleComo<Rotulo>("LBLRMR")->text();
    c.nENVIO = controleComo<Rotulo>("LBLnENVIO")->text();
    c.SPS = controleComo<Rotulo>("LBLSPS")->text();
    return c;
}

bool TelaProtocolo::confirmarEstornoRmr()
{
    // Only the wording depends on the process; the answer is handled in the same way for both
    // questions.
    const bool liberacao = plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_ESTORNAR_LIBERACAO_LABORATORIO;
    const QString pergunta =
        liberacao ? QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? ")
                  : QStringLiteral("CONFIRMA O ESTORNO DO RMR ? ");
    using namespace plataforma::ui;
    // Whatever is answered other than RESP_SIM counts as a no.
    return mensagem(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO")) == RESP_SIM;
}

// Works on a copy, because the other overload moves the rows into the grid; the caller's list
// stays whole.
void TelaProtocolo::preencherLinhas(plataforma::ui::Grade& grade, const std::vector<QStringList>& linhas,
                                    long long& contador)
{
    preencherLinhas(grade, std::vector<QStringList>(linhas), contador);
}

void TelaProtocolo::preencherLinhas(plataforma::ui::Grade& grade, std::vector<QStringList>&& linhas,
                                    long long& contador)
{
    // one block: the view is told once of the rows and their cells
    const plataforma::ui::ModeloGrade::Bloco bloco(grade);
    const int linhasDaLista = 1 + static_cast<int>(linhas.size());
    // Only removes rows: 21 grid rows for a list of 5 drop to 6, titles included, while a shorter
    // grid is left for escreverLinhas to fill.
    if (grade.Rows() > linhasDaLista) grade.setRows(linhasDaLista);
    // Counted before the move below, after which the size of `linhas` can no longer be relied on.
    const long long quantas = static_cast<long long>(linhas.size());
    // Row 0 holds the titles, so with `contador` at 0 the first row of the list goes to row 1.
    grade.escreverLinhas(static_cast<int>(contador) + 1, std::move(linhas));
    contador += quantas;
    // an empty list leaves the title row alone, with the cursor where the layout put it
    if (grade.Rows() > 1) grade.setRow(1);
}

namespace {

// The controls a protocol's display writes, each with the field it shows: the one list the display
// fills them from and a display empties them by, so that no control it fills keeps what the
// protocol shown before left there.
template <class Registro, class Campo>
using Campos = std::pair<const char*, Campo Registro::*>;

// the protocol, its goods receipt, pre-note, nature of operation, transport, XML entry, fiscal
// book fields and party; LBLRMR first, the number the display is read by
const Campos<DadosRmr, QString> CAMPOS_RMR[] = {
    {"LBLRMR", &DadosRmr::RMR},
    {"LBLIDtRMR", &DadosRmr::IDtRMR},
    {"LBLTIPO_RMR", &DadosRmr::TIPO_RMR},
    {"LBLIDtPSS", &DadosRmr::IDtPSS},
    {"LBLTIPO_PROTOCOLO", &DadosRmr::TIPO_PROTOCOLO},
    {"LBLFC_DT_HR_EM_RMR", &DadosRmr::FC_EM},
    {"LBLSPS", &DadosRmr::SPS},
    {"LBLSTATUS_MERIDANO", &DadosRmr::STATUS},
    {"LBLIDtRMERC", &DadosRmr::IDtRMERC},
    {"LBLTIPO_RMERC", &DadosRmr::TIPO_RMERC},
    {"LBLSitRMERC", &DadosRmr::SitRMERC},
    {"LBLSITUACAO_RMERC", &DadosRmr::SITUACAO_RMERC},
    {"LBLNR_FISCAL", &DadosRmr::NR_FISCAL},
    {"LBLPRNF", &DadosRmr::PRNF},
    {"LBLNOME_PRENOTA", &DadosRmr::NOME_PRENOTA},
    {"LBLIDtPRNF", &DadosRmr::IDtPRNF},
    {"LBLTIPO_PRENOTA", &DadosRmr::TIPO_PRENOTA},
    {"LBLCNOP", &DadosRmr::CNOP},
    {"LBLNATUREZA_OPERACAO", &DadosRmr::NATUREZA_OPERACAO},
    {"LBLIDtransp", &DadosRmr::IDtransp},
    {"LBLMODFRETE", &DadosRmr::MODFRETE},
    {"LBLMODALIDADE_FRETE", &DadosRmr::MODALIDADE_FRETE},
    {"LBLcFRETE", &DadosRmr::cFRETE},
    {"LBLNOME_FRETE", &DadosRmr::NOME_FRETE},
    {"LBLcTP", &DadosRmr::cTP},
    {"LBLTRANSPORTADORA", &DadosRmr::TRANSPORTADORA},
    {"LBLVNRXML", &DadosRmr::VNRXML},
    {"LBLFC_DT_HR_XML", &DadosRmr::FC_XML},
    {"LBLTpNf", &DadosRmr::TpNf},
    {"LBLIDENTIFICAO_EMISSOR", &DadosRmr::IDENTIFICAO_EMISSOR},
    {"LBLOFE", &DadosRmr::OFE},
    {"LBLOPERACAO_ESPECIFICA", &DadosRmr::OPERACAO_ESPECIFICA},
    {"LBLTLDF", &DadosRmr::TLDF},
    {"LBLLDF", &DadosRmr::LDF},
    {"LBLIDtOFE", &DadosRmr::IDtOFE},
    {"LBLTIPO_OFE", &DadosRmr::TIPO_OFE},
    {"LBLIDsitdf", &DadosRmr::IDsitdf},
    {"LBLSITUACAODOCFISCAL", &DadosRmr::SITUACAODOCFISCAL},
    {"LBLDT_LDF", &DadosRmr::DT_LDF},
    {"LBLDT_VDF", &DadosRmr::DT_VDF},
    {"LBLdSaiEnt", &DadosRmr::dSaiEnt},
    {"LBLhSaiEnt", &DadosRmr::hSaiEnt},
    {"LBLIDmDF", &DadosRmr::IDmDF},
    {"LBLMDF", &DadosRmr::MDF},
    {"LBLMODELO_FISCAL", &DadosRmr::MODELO_FISCAL},
    {"LBLIDtRS", &DadosRmr::IDtRS},
    {"LBLCRS", &DadosRmr::CRS},
    {"LBLCMZ", &DadosRmr::CMZ},
};
// the fields the reader leaves out when they hold nothing
const Campos<DadosRmr, std::optional<QString>> CAMPOS_RMR_SE_LIDOS[] = {
    {"LBLQTDEITENS", &DadosRmr::QTDEITENS},       {"LBLDT_HR_EM_RMERC", &DadosRmr::DT_HR_EM_RMERC},
    {"LBLNR_NFE", &DadosRmr::NR_NFE},             {"LBLDT_NFE", &DadosRmr::DT_NFE},
    {"LBLDATA_EMISSAO", &DadosRmr::DATA_EMISSAO}, {"LBLHORA_EMISSAO", &DadosRmr::HORA_EMISSAO},
};
// Kept out of the tables because mostrarDadosRmr writes it even when the protocol was not found.
const char* const CONTROLE_IDF_EM = "LBLIDF_EM";
// the sending's (its stamp and note go into the controls each screen names)
const Campos<EnvioRmr, QString> CAMPOS_ENVIO[] = {
    {"LBLnENVIO", &EnvioRmr::nENVIO},         {"LBLIDtENTREGA", &EnvioRmr::IDtENTREGA},
    {"CMBTIPO_ENTREGA", &EnvioRmr::TIPO_ENTREGA}, {"LBLIDtENVIO", &EnvioRmr::IDtENVIO},
    {"CMBTIPO_ENVIO", &EnvioRmr::TIPO_ENVIO}, {"LBLdPSS", &EnvioRmr::dPSS},
    {"CMBDESTINO_PSS", &EnvioRmr::DESTINO_PSS}, {"LBLcSetor", &EnvioRmr::cSetor},
    {"CMBNOME_SETOR", &EnvioRmr::NOME_SETOR}, {"LBLcDepto", &EnvioRmr::cDepto},
    {"CMBNOME_DEPTO", &EnvioRmr::NOME_DEPTO}, {"LBLSIT_LDP", &EnvioRmr::SIT_LDP},
    {"CMBPOSICAO_LDP", &EnvioRmr::POSICAO_LDP},
};
// Names used for the stamp and the note when the caller of mostrarDadosRmr gives none of its own.
const char* const CARIMBO_ENVIO = "LBLFC_DT_HR_ENVIO";
const char* const OBS_ENVIO = "TXTOBS_ENVIO";
// Written only when the record carries a refusal. TXTOBS_LDP belongs to this group although its
// label and combo, LBLSIT_LDP and CMBPOSICAO_LDP, come with the sending.
const Campos<RecusaRmr, QString> CAMPOS_RECUSA[] = {
    {"TXTOBS_LDP", &RecusaRmr::OBS_LDP},   {"LBLFC_DT_HR_RNCP", &RecusaRmr::FC_RNCP},
    {"TXTOBS_RNCP", &RecusaRmr::OBS_RNCP}, {"LBLsRNCP", &RecusaRmr::sRNCP},
    {"CMBRECUSA", &RecusaRmr::RECUSA},
};
// the issuer and recipient block (a field the reader leaves out keeps what is shown)
const Campos<EmitenteDestinatario, std::optional<QString>> CAMPOS_EMITENTE[] = {
    {"LBLCMZ", &EmitenteDestinatario::CMZ},
    {"LBLDESTINATARIO", &EmitenteDestinatario::DESTINATARIO},
    {"LBLEMITENTE", &EmitenteDestinatario::EMITENTE},
    {"LBLTIPO_RS_Dest", &EmitenteDestinatario::TIPO_RS_DEST},
    {"LBLTIPO_RS_EMIT", &EmitenteDestinatario::TIPO_RS_EMIT},
};
// the goods return block, each code with its text
const Campos<DevMercRmr, QString> CAMPOS_DEVMERC[] = {
    {"LBLnDevMerc", &DevMercRmr::nDevMerc},
    {"LBLIDeDevMerc", &DevMercRmr::IDeDevMerc},   {"LBLESPECIE_DEVMERC", &DevMercRmr::ESPECIE_DEVMERC},
    {"LBLIDtDevMerc", &DevMercRmr::IDtDevMerc},   {"LBLTIPO_DEVMERC", &DevMercRmr::TIPO_DEVMERC},
    {"LBLmDevMerc", &DevMercRmr::mDevMerc},       {"LBLMOTIVO_DevMerc", &DevMercRmr::MOTIVO_DevMerc},
    {"LBLTP_DEV", &DevMercRmr::Tp_Dev},           {"LBLTIPO_DEV", &DevMercRmr::TIPO_DEV},
    {"LBLsEmbDevMerc", &DevMercRmr::sEmbDevMerc}, {"LBLSITUACAO_EMBDevMerc", &DevMercRmr::SITUACAO_EMBDevMerc},
    {"LBLaDevMerc", &DevMercRmr::aDevMerc},       {"LBLACAO_DevMerc", &DevMercRmr::ACAO_DevMerc},
    {"LBLTE", &DevMercRmr::TE},                   {"LBLNOME_ESTOQUE", &DevMercRmr::NOME_ESTOQUE},
};

// A template because the tables differ in record and field type; only the control names are taken,
// in table order.
template <class Tabela>
void acrescentarControles(QStringList& controles, const Tabela& tabela)
{
    for (const auto& [controle, campo] : tabela) controles << QLatin1String(controle);
}

}  // namespace

// Adds one batch below the rows already counted, so a long list can grow while it is being read.
// The caller sets `contador` to 0 before the first batch and then leaves it to this method.
void TelaProtocolo::acrescentarLinhas(plataforma::ui::Grade& grade, std::vector<plataforma::ui::LinhaGrade>&& linhas,
                                      long long& contador)
{
    // An empty batch changes nothing and does not use up the turn of the first one: the former
    // rows go only when new ones arrive.
    if (linhas.empty()) return;
    const plataforma::ui::ModeloGrade::Bloco bloco(grade);
    // Remembered now, because `contador` has already moved on when the cursor is placed at the
    // end.
    const bool primeiras = contador == 0;
    // Cuts the grid back to its titles, so that no row of the previous list is left under the new
    // ones.
    if (primeiras && grade.Rows() > 1) grade.setRows(1);
    const long long quantas = static_cast<long long>(linhas.size());
    // With 50 rows already counted, the batch goes in from row 51.
    grade.tomarLinhas(static_cast<int>(contador) + 1, std::move(linhas));
    contador += quantas;
    // Only the first batch places the cursor; later ones must not pull it away from the row the
    // user has reached.
    if (primeiras) grade.setRow(1);
}

// Built once, on the first call, and handed out by reference from then on. It names what to empty
// before another protocol is read by the number still shown.
const QStringList& TelaProtocolo::controlesDadosRmr()
{
    static const QStringList controles = [] {
        QStringList c;
        acrescentarControles(c, CAMPOS_RMR);
        // Relies on LBLRMR being the first entry of CAMPOS_RMR; putting another entry before it
        // would keep the wrong control and empty the number.
        c.removeOne(QLatin1String(CAMPOS_RMR[0].first));  // the number shown stays
        acrescentarControles(c, CAMPOS_RMR_SE_LIDOS);
        c << QLatin1String(CONTROLE_IDF_EM);
        acrescentarControles(c, CAMPOS_EMITENTE);
        acrescentarControles(c, CAMPOS_DEVMERC);
        // LBLCMZ is in the protocol's table and in the issuer's, so it would be listed twice.
        c.removeDuplicates();
        return c;
    }();
    return controles;
}

const QStringList& TelaProtocolo::controlesDadosEnvioRmr()
{
    static const QStringList controles = [] {
        // Starts from a copy of the protocol's list, then puts back the number that list leaves
        // out: here the protocol goes too.
        QStringList c = controlesDadosRmr();
        c << QLatin1String(CAMPOS_RMR[0].first);
        acrescentarControles(c, CAMPOS_ENVIO);
        // Only the default names are listed. A screen that passes its own stamp or note control to
        // mostrarDadosRmr has to empty that one itself.
        c << QLatin1String(CARIMBO_ENVIO) << QLatin1String(OBS_ENVIO);
        acrescentarControles(c, CAMPOS_RECUSA);
        c.removeDuplicates();
        return c;
    }();
    return controles;
}

// Gathers the texts of the parts the record has and then writes them in one pass. A part that is
// absent is not blanked, so the caller empties the controls first when another protocol's data may
// still be in them.
void TelaProtocolo::mostrarDadosRmr(const DadosRmr& d, const char* carimboEnvio, const char* obsEnvio)
{
    // control → text, written in the order of the controls' names: the lists before the labels
    // and the boxes
    std::map<QString, QString> campos;
    // Set whether or not the protocol was found; mostrarEmitenteDestinatario reads it back from
    // the label.
    campos[QLatin1String(CONTROLE_IDF_EM)] = d.IDF_EM;
    if (d.encontrado) {
        for (const auto& [controle, m] : CAMPOS_RMR) campos[QLatin1String(controle)] = d.*m;
        // A field with no value is passed over and its control keeps its text.
        for (const auto& [controle, m] : CAMPOS_RMR_SE_LIDOS)
            if (d.*m) campos[QLatin1String(controle)] = *(d.*m);
    }
    if (d.envio) {
        for (const auto& [controle, m] : CAMPOS_ENVIO) campos[QLatin1String(controle)] = (*d.envio).*m;
        // A null name means the default control. Both texts come from the sending, so neither is
        // written without one.
        campos[QLatin1String(carimboEnvio ? carimboEnvio : CARIMBO_ENVIO)] = d.envio->FC_EVP;
        campos[QLatin1String(obsEnvio ? obsEnvio : OBS_ENVIO)] = d.envio->OBS_EVP;
    }
    if (d.recusa)
        for (const auto& [controle, m] : CAMPOS_RECUSA) campos[QLatin1String(controle)] = (*d.recusa).*m;
    // The map holds one text for each control, so a name set twice above is written once, with the
    // later text. By name, CMB comes before LBL and LBL before TXT.
    for (const auto& [controle, texto] : campos) definirLegenda(controle, texto);
}

// Depends on labels that mostrarDadosRmr fills, so the protocol must be shown first.
// `tipoCadastro` is changed only when the record is found and brings a value.
void TelaProtocolo::mostrarEmitenteDestinatario(long long& tipoCadastro)
{
    const EmitenteDestinatario e =
        LER_EMITENTE_DESTINATARIO(legenda("LBLIDtRS"), legenda("LBLCRS"), legenda("LBLIDF_EM"), core::SESSAO().EMPRESA);
    // Nothing is written in this case: the block and `tipoCadastro` stay as they were, and the
    // user is told.
    if (!e.encontrado) {
        plataforma::ui::mensagem(QStringLiteral("NAO HA DADOS NA TABELA !"));
        return;
    }
    if (e.IDcRS) tipoCadastro = *e.IDcRS;
    for (const auto& [controle, m] : CAMPOS_EMITENTE)
        if (e.*m) definirLegenda(QLatin1String(controle), *(e.*m));
}

void TelaProtocolo::mostrarDevMerc()
{
    // A label without a whole number is read as protocol 0.
    const DevMercRmr d = LER_DEVMERC(plataforma::regras::inteiro(legenda("LBLRMR")).value_or(0));
    // These fields are plain texts, not optional ones, so blank ones are written as well and
    // replace what the block showed.
    for (const auto& [controle, m] : CAMPOS_DEVMERC) definirLegenda(QLatin1String(controle), d.*m);
}

// Collects what a printed sheet needs from three places: the session, the controls by name, and
// the rows kept for this grid. The grid itself has the last word on how many rows there are and
// which are marked.
FolhaRmr TelaProtocolo::folha(const plataforma::ui::Grade& grade) const
{
    // A control the screen does not have gives an empty text, so the same code serves screens with
    // different fields.
    const auto texto = [this](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return findChild<QObject*>(n) ? legenda(n) : QString();
    };
    FolhaRmr f;
    f.EMPRESA = core::SESSAO().EMPRESA;
    f.USUARIO = core::SESSAO().USUARIO;
    f.DESTINO = texto("CMBDESTINO_PSS");
    f.nENVIO = texto("LBLnENVIO");
    f.NR_FISCAL = texto("LBLNR_FISCAL");
    f.RMR = texto("LBLRMR");
    f.SETOR = texto("CMBNOME_SETOR");
    f.QTDEITENS_SEL = texto("LBLQTDEITENS_SEL");
    f.QTDEITENS = texto("LBLQTDEITENS");
    f.EMITENTE = texto("LBLEMITENTE");
    f.NR_NFE = texto("LBLNR_NFE");
    f.DT_NFE = texto("LBLDT_NFE");
    f.TIPO_RMR = texto("LBLTIPO_RMR");
    f.TIPO_RMERC = texto("LBLTIPO_RMERC");
    f.EMITIDO = texto("LBLFC_DT_HR_EM_RMR");
    f.ENVIADO = texto("LBLFC_DT_HR_ENVIO");
    f.PSE = texto("LBLPSE");
    f.ITENSELECIONADOS = texto("LBLITENSELECIONADOS");
    // The entry is found by the address of the grid and fills in the rows kept for it. A grid
    // without an entry adds no rows here.
    if (const auto g = linhasGuardadas_.find(&grade); g != linhasGuardadas_.end()) g->second(f);
    // The title row is not counted. The floor of 0 matters because the result becomes unsigned: a
    // grid with no rows would give -1 and turn into a huge limit.
    const auto mostradas = static_cast<std::size_t>(std::max(0, grade.Rows() - 1));
    const auto aparar = [mostradas](auto& linhas) {
        // Cuts from the end: with 10 rows kept and 7 shown, the last 3 are dropped. A shorter list
        // is not padded.
        if (linhas.size() > mostradas) linhas.resize(mostradas);
    };
    aparar(f.itens);
    aparar(f.relacao);
    aparar(f.notas);
    // the marks are the view's own: a row the user marked prints as marked, one he unmarked not
    const std::vector<int> marcadas = services::grade::linhasMarcadas(grade, 0, QStringLiteral("SIM"));
    // Item i is on grid row i + 1, below the titles, so item 0 looks for row 1. The binary search
    // needs `marcadas` in ascending order.
    for (std::size_t i = 0; i < f.itens.size(); ++i)
        f.itens[i].marcado = std::binary_search(marcadas.begin(), marcadas.end(), static_cast<int>(i) + 1);
    return f;
}

FolhaRmr TelaProtocolo::folhaDaNotaEntrada(const plataforma::ui::Grade& grade) const
{
    FolhaRmr f = folha(grade);
    // The notes are read again by protocol number and replace those folha() brought, so they do
    // not depend on the rows shown in the grid.
    f.notas = LISTAR_ITENS_NOTA_ENTRADA(plataforma::regras::inteiro(legenda("LBLRMR")).value_or(0));
    // Replaces the count taken from the label, so that the number on the sheet agrees with the
    // notes it lists.
    f.QTDEITENS = QString::number(f.notas.size());
    return f;
}

void TelaProtocolo::impressoraDeRelatorio()
{
    const QString impressora = services::BUSCAR_IMPRESSORA_COMPUTADOR("RELATORIO", core::SESSAO().ccumrd());
    // When the computer has no report printer the selection is left alone, and printing goes on
    // with the printer already selected.
    if (impressora != QLatin1String("INDISPONIVEL")) services::SELECIONAR_IMPRESSORA(impressora);
}

bool TelaProtocolo::imprimirQuadro(const services::MembroQuadro& membro, const QString& chaveRelatorio,
                                   const QString& chaveAgrupamento, const plataforma::ui::Grade& grade,
                                   const std::map<QString, QString>& valores)
{
    // Answers the names the frame asks for, in a fixed order: the two keys, then `valores`, then a
    // control of that name, and last an empty text. A value passed in `valores` therefore wins
    // over a control with the same name.
    const services::LeitorTela tela = [&](const QString& nome) {
        if (nome == QLatin1String("CHAVE_RELATORIO")) return chaveRelatorio;
        if (nome == QLatin1String("CHAVE_AGRUPAMENTO")) return chaveAgrupamento;
        if (const auto v = valores.find(nome); v != valores.end()) return v->second;
        return temControle(nome) ? legenda(nome) : QString();
    };
    bool impresso = false;
    plataforma::ui::trap(this, membro.erro, membro.nomeGuardado, [&] {
        services::IMPRIMIR_QUADRO(membro, tela, grade);
        // Reached only when the print call returned without throwing; an error leaves the answer
        // false after the trap has dealt with it.
        impresso = true;
    });
    return impresso;
}

void TelaProtocolo::campos(QWidget* pai, std::initializer_list<std::pair<const char*, const char*>> lista,
                           bool listas)
{
    // two columns of 5500 twips on a page's frame; a narrower frame (one on a nested strip's page)
    // narrows them, so that the second column still ends inside it
    const int largura = std::min(5500, (pai->width() * plataforma::ui::TWIPS_POR_PIXEL - 440) / 2);
    int i = 0;
    for (auto [nome, legenda] : lista) {
        const QString n = QString::fromLatin1(nome);
        // Even positions go left and odd ones right, two to a row: the fourth field (i = 3) is in
        // the right column at y = 900.
        const int x = 120 + (i % 2) * (largura + 200), y = 300 + (i / 2) * 600;
        // The caption is named after its field without the three-letter prefix: TXTOBS_LDP gets
        // LBLMOBS_LDP. Names that differ only in the prefix would therefore give two captions the
        // same name.
        criar<Rotulo>(QStringLiteral("LBLM") + n.mid(3), x, y, largura, 240, pai)->setText(QString::fromUtf8(legenda));
        // The prefix decides the control. A CMB name becomes a real combo only with `listas`;
        // without it a plain label carries that name, so code that asks for it as a Combo, like
        // presetarEnvioNovo, needs a screen built with `listas`.
        if (n.startsWith(QLatin1String("TXT"))) criar<CaixaTexto>(n, x, y + 250, largura, 315, pai)->setReadOnly(true);
        else if (listas && n.startsWith(QLatin1String("CMB"))) criar<Combo>(n, x, y + 250, largura, 315, pai);
        else criar<Rotulo>(n, x, y + 250, largura, 285, pai);
        ++i;
    }
}

// Gives each frame its fields and captions. The names must be spelled as in the tables above,
// because the display finds the controls by them; a renamed field has to change in both places.
void TelaProtocolo::campos(QWidget* pai, QuadroRmr quadro)
{
    switch (quadro) {
        case QuadroRmr::RMERC:
            return campos(pai, {{"LBLTIPO_RMERC", "TIPO RMERC"},
                                {"LBLSITUACAO_RMERC", "SITUAÇÃO RMERC"},
                                {"LBLDT_HR_EM_RMERC", "ENTRADA DO DOCUMENTO FISCAL - DATA - HORA"}});
        case QuadroRmr::PRENOTA_FISCAL:
            return campos(pai, {{"LBLNR_FISCAL", "NR FISCAL"},
                                {"LBLNOME_PRENOTA", "PRENOTA"},
                                {"LBLTIPO_PRENOTA", "TIPO DE PRENOTA"},
                                {"LBLOPERACAO_ESPECIFICA", "OPERAÇÃO ESPECIFICA"},
                                {"LBLNATUREZA_OPERACAO", "NATUREZA DE OPERAÇÃO"},
                                {"LBLTpNf", "TIPO DA NOTA"}});
        // Nine fields make five rows, with the last alone on the left at y = 2700. Its control
        // ends at 3235 (2700 + 250 + 285), so the frame must be taller than that.
        case QuadroRmr::ESCRITA_FISCAL:
            return campos(pai, {{"LBLIDENTIFICAO_EMISSOR", "EMISSOR"},
                                {"LBLMODELO_FISCAL", "MODELO"},
                                {"LBLLDF", "LIVRO"},
                                {"LBLTIPO_OFE", "TIPO DE OPERAÇÃO"},
                                {"LBLSITUACAODOCFISCAL", "SITUAÇÃO DO DOCUMENTO"},
                                {"LBLDT_LDF", "DATA DO LIVRO"},
                                {"LBLDT_VDF", "DATA DE VALIDADE"},
                                {"LBLdSaiEnt", "DATA DE ENTRADA"},
                                {"LBLhSaiEnt", "HORA DE ENTRADA"}});
        case QuadroRmr::TRANSPORTE:
            return campos(pai, {{"LBLMODALIDADE_FRETE", "MODALIDADE DE FRETE"},
                                {"LBLNOME_FRETE", "FRETE"},
                                {"LBLTRANSPORTADORA", "TRANSPORTADORA"}});
        case QuadroRmr::XML:
            return campos(pai, {{"LBLVNRXML", "NR XML"}, {"LBLFC_DT_HR_XML", "RECEBIDO POR-DATA-HORA"}});
        case QuadroRmr::REGNFE:
            return campos(pai, {{"LBLDATA_EMISSAO", "DATA DE EMISSÃO"}, {"LBLHORA_EMISSAO", "HORA DE EMISSÃO"}});
        case QuadroRmr::NFE:
            return campos(pai, {{"LBLNR_NFE", "NR NF-e"}, {"LBLDT_NFE", "DATA NF-e"}});
        case QuadroRmr::EMITENTE_DESTINATARIO:
            return campos(pai, {{"LBLTIPO_RS_EMIT", "EMITENTE"},
                                {"LBLEMITENTE", "RAZÃO SOCIAL DO EMITENTE"},
                                {"LBLTIPO_RS_Dest", "DESTINATARIO"},
                                {"LBLDESTINATARIO", "RAZÃO SOCIAL DO DESTINATARIO"}});
        // Shows the texts only; the codes paired with them in CAMPOS_DEVMERC get no control here.
        case QuadroRmr::DEVMERC:
            return campos(pai, {{"LBLnDevMerc", "DEVMERC"},
                                {"LBLESPECIE_DEVMERC", "ESPECIE"},
                                {"LBLTIPO_DEVMERC", "TIPO"},
                                {"LBLMOTIVO_DevMerc", "MOTIVO"},
                                {"LBLTIPO_DEV", "DEVOLUÇÃO"},
                                {"LBLSITUACAO_EMBDevMerc", "EMBALAGEM"},
                                {"LBLACAO_DevMerc", "AÇÃO"},
                                {"LBLNOME_ESTOQUE", "ESTOQUE"}});
    }
}

// The names passed in choose the kind of control by their prefix, so a note needs TXT to become a
// text box. Give mostrarDadosRmr the same two names, or the sending's stamp and note will go to
// the default controls.
void TelaProtocolo::camposEnvio(QWidget* pai, const char* carimbo, const char* observacao, bool listas)
{
    campos(pai,
           {{"LBLnENVIO", "ENVIO"},
            {carimbo, "ENVIADO POR - DATA - HORA"},
            {"CMBTIPO_ENTREGA", "TIPO ENTREGA"},
            {"CMBTIPO_ENVIO", "TIPO ENVIO"},
            {observacao, "OBSERVAÇÃO"}},
           listas);
}

// TXTOBS_LDP is fixed here, and its text comes with the refusal data, not with the sending.
void TelaProtocolo::camposDestino(QWidget* pai, const char* carimbo, bool listas)
{
    campos(pai,
           {{"CMBDESTINO_PSS", "DESTINO"},
            {"CMBNOME_DEPTO", "DEPARTAMENTO"},
            {"CMBNOME_SETOR", "SETOR"},
            {"CMBPOSICAO_LDP", "POSIÇÃO"},
            {carimbo, "LIBERADO POR - DATA - HORA"},
            {"TXTOBS_LDP", "OBSERVAÇÃO"}},
           listas);
}

void TelaProtocolo::listaFixa(plataforma::ui::Combo& lista, std::initializer_list<const char*> entradas,
                              const char* escolhida)
{
    // Emptied first, so that offering the list again does not repeat its entries.
    lista.Clear();
    for (const char* e : entradas) lista.AddItem(QString::fromUtf8(e));
    // Set after the entries are in place, and also when there are none, as oferecerOrdens does
    // with "TEMPO".
    lista.setTextValue(QString::fromUtf8(escolhida));
}

// Checks the reason, its code and the justification in that order and stops at the first one
// lacking, so the user gets one message at a time with the control to correct. True means that all
// three are present.
bool CONSISTIR_ESTORNO(plataforma::ui::Form& tela, plataforma::ui::Combo& MOTIVO, bool TEM_CODIGO,
                       plataforma::ui::CaixaTexto& JUSTIFICATIVA)
{
    using plataforma::ui::mensagem;
    if (MOTIVO.text().isEmpty()) {
        mensagem(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"));
        tela.setTabIndex(&MOTIVO, 0);
        return false;
    }
    // Covers a reason that has text but no code behind it; the message is the same as for an empty
    // one.
    if (!TEM_CODIGO) {
        mensagem(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"));
        tela.SetFocus(&MOTIVO);
        return false;
    }
    if (JUSTIFICATIVA.text().isEmpty()) {
        mensagem(QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"));
        tela.SetFocus(&JUSTIFICATIVA);
        return false;
    }
    return true;
}

}  // namespace receiving
