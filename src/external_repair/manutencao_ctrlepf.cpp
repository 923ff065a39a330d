/*
 * Supports the upkeep of external-repair records: it finds the dispatch or order a record belongs
 * to, decides whether a step may be reversed, words the result of taking a unit out of a dispatch,
 * prints the dispatch and protocol sheets and loads a user's workflow entries. Data comes from
 * parameterised queries through services::consultarMeridano, and the small lookups turn it into
 * plain numbers or structures. The sheets read nothing from the database: they take a filled
 * FolhaCtrlepf and send it line by line to the shared Printer(), whose font settings carry over
 * from one helper to the next.
 */
#include "manutencao_ctrlepf.h"
#include "ctrlepf.h"
#include "estornos_ctrlepf.h"
#include "leitura_ctrlepf.h"

#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "services/meridano.h"
#include "services/relatorio.h"

using namespace plataforma;
using namespace plataforma::impressao;
using plataforma::db::Recordset;

namespace external_repair {

namespace {

using plataforma::regras::inteiroOuZero;

// Ends in "STATUS > " because the status text is appended directly to it.
const QString SEM_ESTORNO =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > ");

}  // namespace

// Builds one line from fixed and optional parts. With MODO "ESTORNO", record 12, dispatch 5, order
// 77, no new status and 3 volumes left, it ends "FORA DO ENVIO NR >>>> 5 - ORDEM DE SERVIÇO >> 77
// - O ENVIO FICA COM 3 VOLUME(S)". A closed dispatch takes precedence over the volume count, and
// with neither the line stops after the order number.
QString MSG_ITEM_RETIRADO(const QString& MODO, long long NR_CTRLEPF, long long NR_ENVIO, long long NR_OS,
                          const services::ItemRetirado& feito)
{
    // The three values go into a single arg call, which replaces the markers in one pass. With
    // chained calls, a "%2" inside MODO would be taken for a marker.
    return QStringLiteral("%1 GRAVADO COM SUCESSO - CTRLEPF NR >>>> %2 FORA DO ENVIO NR >>>> %3")
               .arg(MODO, QString::number(NR_CTRLEPF), QString::number(NR_ENVIO)) +
           (feito.SPS ? QStringLiteral(" - STATUS >> ") + STATUS_COM_TEXTO(QString::number(*feito.SPS)) : QString()) +
           QStringLiteral(" - ORDEM DE SERVIÇO >> ") + QString::number(NR_OS) +
           (feito.envio.encerrado
                ? QStringLiteral(" - ERA A ÚLTIMA UNIDADE DO ENVIO: O ENVIO NR >>>> %1 FOI ENCERRADO").arg(NR_ENVIO) +
                      (feito.envio.OCF.isEmpty()
                           ? QString()
                           : QStringLiteral(" COM A ORDEM DE COMPRA >> ") + feito.envio.OCF.join(QStringLiteral(", ")))
                : feito.QTD_VOL ? QStringLiteral(" - O ENVIO FICA COM %1 VOLUME(S)").arg(*feito.QTD_VOL)
                                : QString());
}

Recordset LER_ENVIO_CTRLEPF(long long NR_ENVIO)
{
    // Everything but the dispatch is joined from the left, so one without supplier, purchase order
    // or status text still gives its row, with nulls. Several linked purchase orders give several
    // rows.
    return services::consultarMeridano(
        QStringLiteral("SELECT A2.NR_ENVIO, A2.cRS AS cFOR, A2.CUS AS CF_ENVIO, A2.DT_EM AS DT_ENVIO, A2.HR_EM AS "
                       "HR_ENVIO, A2.SPS, "
                       "AR4.RAZAO_SOCIAL AS FORNECEDOR, U1.NOME AS USUARIO_ENVIO, F.NR_OCF, F1.OCF, Z.STATUS "
                       "FROM os_ctrlepf_envio AS A2 "
                       "LEFT JOIN sis_rs_fornecedor AS AR4 ON AR4.cRS = A2.cRS "
                       "LEFT JOIN sis_srs_usuario AS U1 ON U1.CUS = A2.CUS "
                       "LEFT JOIN ctrlepf_envio_ocf AS F ON F.NR_ENVIO = A2.NR_ENVIO "
                       "LEFT JOIN fin_ocf AS F1 ON F1.NR_OCF = F.NR_OCF "
                       "LEFT JOIN ztr_status AS Z ON Z.SPS = A2.SPS "
                       "WHERE A2.SIT_REG = 'E' AND A2.NR_ENVIO = ?"),
        {NR_ENVIO});
}

// Looks at the record whether it is live or closed, as the filter shuts out 'X' alone. ENVIO_DA_OS
// below starts from the order and accepts live records only.
long long ENVIO_DO_CTRLEPF(long long NR_CTRLEPF)
{
    return inteiroOuZero(
        services::consultarMeridano(
            QStringLiteral("SELECT NR_ENVIO FROM os_ctrlepf WHERE NR_CTRLEPF = ? AND SIT_REG <> 'X'"), {NR_CTRLEPF}),
        "NR_ENVIO");
}

// Uses the same filter as ENVIO_DO_CTRLEPF, so for one record number both answer from the same set
// of rows. Change the two together.
long long OS_DO_CTRLEPF(long long NR_CTRLEPF)
{
    return inteiroOuZero(
        services::consultarMeridano(
            QStringLiteral("SELECT NR_OS FROM os_ctrlepf WHERE NR_CTRLEPF = ? AND SIT_REG <> 'X'"), {NR_CTRLEPF}),
        "NR_OS");
}

namespace {

// The control kind and number of external-repair record NR_CTRLEPF (CTRLEPF, NR_CTRLE).
Recordset LER_CTRLE_DO_CTRLEPF(long long NR_CTRLEPF)
{
    // Has no condition on SIT_REG, so a cancelled record still gives its control kind and number,
    // unlike in the two lookups above.
    return services::consultarMeridano(QStringLiteral("SELECT CTRLEPF, NR_CTRLE FROM os_ctrlepf WHERE NR_CTRLEPF = ?"),
                                       {NR_CTRLEPF});
}

}  // namespace

long long ENVIO_DA_OS(long long NR_OS)
{
    // With several live records the highest number wins: if 10 and 14 are live, the dispatch of 14
    // is taken, even when 14 has none yet and 10 does.
    return inteiroOuZero(
        services::consultarMeridano(
            QStringLiteral(
                "SELECT NR_ENVIO FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY NR_CTRLEPF DESC LIMIT 1"),
            {NR_OS}),
        "NR_ENVIO");
}

// Answers whether the reversal PSE may run, and shows the reason itself when it may not, so a
// caller only has to stop on false. Later steps are checked for every PSE; 9657 then also depends
// on the dispatch and 9659 on the order. Any other PSE passes once no later step objects.
bool VERIFICAR_ESTORNO_CTRLEPF(const QString& PSE, long long NR_OS, long long NR_ENVIO)
{
    // what a later step did is named first: the status it left says only that the reversal may not
    // run, not what to undo first nor where the unit goes on
    if (const QString recusa = RECUSA_POSTERIOR(PSE, NR_OS, NR_ENVIO); !recusa.isEmpty()) {
        ui::mensagem(recusa);
        return false;
    }
    Recordset rs;
    bool recusado = false;
    // This case goes by NR_ENVIO alone, so the caller must pass the dispatch for it; the order
    // number plays no part in this query.
    if (PSE == QLatin1String("9657")) {
        rs = services::consultarMeridano(
            QStringLiteral("SELECT E.SPS, Z.STATUS FROM os_ctrlepf_envio AS E "
                           "LEFT JOIN ztr_status AS Z ON Z.SPS = E.SPS WHERE E.NR_ENVIO = ?"),
            {NR_ENVIO});
        const long long sps = inteiroOuZero(rs, "SPS");
        // These two statuses are the ones that let the reversal through; any other refuses it.
        recusado = sps != 382 && sps != 770;
    } else if (PSE == QLatin1String("9659")) {
        // The one-row subquery X makes sure a row comes back even when the order has no live
        // position. The count then still arrives, and just the status text is null.
        rs = services::consultarMeridano(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM os_ctrlepf AS C WHERE C.NR_OS = ? AND C.SIT_REG = 'E' "
                           "AND C.sREP IS NOT NULL) AS N, Z.STATUS FROM (SELECT 1 AS UM) AS X "
                           "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = ? AND B.SIT_REG = 'E' "
                           "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS"),
            {NR_OS, NR_OS});
        // One live record of the order with sREP filled is enough. A count of 0 refuses, while 1
        // or 2 passes.
        recusado = inteiroOuZero(rs, "N") == 0;
    }
    if (recusado) {
        // The query may have returned no row, or a status code without words. The message then
        // ends after "STATUS > ", and the row test has to come first because the column is read
        // next.
        const QString status = rs.eof() || rs["STATUS"].ehNulo() ? QString() : rs["STATUS"].texto();
        ui::mensagem(SEM_ESTORNO + status);
        return false;
    }
    return true;
}

namespace {

// The user's live workflow entries of process 175 with their unit, customer, entry invoice and
// status text: NR_CTRL, COMENTARIO, CTRL_INTERNO, SERIE_PECA, NOME_PRODUTO, PN_CLIENTE, NR_DF,
// DT_DF, RAZAO_SOCIAL, TECNICO, STATUS (one row per joined row).
Recordset LER_FLUXO_TRABALHO_CTRLEPF(long long CUS)
{
    // The two PSE bounds together mean exactly 175. The customer is reached from the order through
    // its receipt and the fiscal record, and a gap on that way leaves nulls without losing the
    // entry. The status text is that of the workflow entry, not of the unit. Ordering by NR_FLUXO
    // keeps the repeated rows of an entry, for instance one per customer part number, next to each
    // other.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_CTRL, A.COMENTARIO, C.CTRL_INTERNO, C.SERIE_PECA, P.NOME_PRODUTO, PN.PN_CLIENTE, N.NR_DF, "
            "N.DT_DF, R.RAZAO_SOCIAL, U.NOME AS TECNICO, Z.STATUS "
            "FROM FLUXO_TRABALHO AS A "
            "LEFT JOIN OS AS C ON C.NR_OS = A.NR_CTRL "
            "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = C.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS PN ON PN.CODPROD = C.CODPROD "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS E ON E.RMR = C.RMR "
            "LEFT JOIN FISCAL_ARQLF AS L ON L.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN FISCAL_ARQLF_NFE_TERCEIRO AS N ON N.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN SIS_RS_CLIENTE AS R ON R.CRS = L.CRS "
            "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS "
            "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.PSE >= 175 AND A.PSE <= 175 AND A.CUS = ? "
            "ORDER BY A.NR_FLUXO"),
        {CUS});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The sheets

namespace {

// Sets family and size but leaves bold as it was, so the bold switched on by cabecalho() stays on
// through the later calls.
void fonte(double pontos)
{
    Printer().setFontName(QStringLiteral("Arial"));
    Printer().setFontSize(pontos);
}

// The narrow page header with the company, then in 18 points bold (to the end of the sheet) the
// title between rules of "*"; the next lines in 14 points.
void cabecalho(const QString& empresa, const QString& titulo)
{
    // Sets the orientation before printing anything. The header goes out in 10 points, and the
    // change to 18 points bold follows it so that just the title and its rules take that size.
    // Callers continue in 14 points until they choose another size.
    Impressora& p = Printer();
    p.setOrientation(RETRATO);
    fonte(10);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(empresa);
    p.Print();
    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    services::IMPRIMIR_LINHA_NA_PAGINA(1, titulo);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    p.setFontSize(14);
}

// Takes one character to repeat, and leaves a blank line under the rule. Callers that want more
// space add their own.
void regua(const char* texto)
{
    services::IMPRIMIR_LINHA_SEPARADORA(QString::fromLatin1(texto));
    Printer().Print();
}

// The unit's lines at column 6 that both sheets print.
void unidade(const FolhaCtrlepf& f)
{
    // Printed by both sheets, so a change here shows on both. An empty field leaves its label with
    // nothing after it.
    services::IMPRIMIR_LINHA_NA_PAGINA(6, "Produto .: " + f.CODIGO + " - " + f.NOME_PRODUTO);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, "PN CLIENTE .:" + f.PN_CLIENTE);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, "CTRLI ->.: " + f.CTRL_INTERNO + "  SERIE PECA .: " + f.SERIE +
                                              "    SERIAL CLIENTE  .: " + f.SERIAL_CLIENTE);
}

// Called without a text it gives blank lines; a count of zero prints nothing.
void linhas(int quantas, const QString& texto = {})
{
    for (int i = 0; i < quantas; ++i) Printer().Print({Tab(1), texto});
}

// A block of the protocol: a rule, the title with one blank line after it, then its lines.
void bloco(const QString& titulo, std::initializer_list<std::pair<int, QString>> itens)
{
    // Used for the sections that are filled in by hand. Each item is a column and a text, printed
    // in the order given, and the way it prints depends on both.
    regua("-");
    Printer().Print({Tab(1), titulo});
    Printer().Print();
    for (const auto& [coluna, texto] : itens) {
        // A null string marks a blank line, which is not the same as an empty one: QString("") is
        // not null and would go on to the branches below. Column 0 prints without a tab, a
        // positive column starts there.
        if (texto.isNull()) {
            Printer().Print();
        } else if (coluna > 0) {
            Printer().Print({Tab(coluna), texto});
        } else {
            Printer().Print({texto});
        }
    }
}

}  // namespace

void RELATORIO_ENVIO(const FolhaCtrlepf& f)
{
    // Declared first so that it lives until after EndDoc at the end of the function.
    TrabalhoImpressao trabalho;
    Impressora& p = Printer();
    // Set before cabecalho() prints the first text. The protocol sheet below does not choose a
    // paper size.
    p.setPaperSize(PAPEL_A4);
    cabecalho(f.EMPRESA, " CONTROLE ENVIO UNIDADES A TERCEIROS >>>> " + f.NR_ENVIO);
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(1, "Fornecedor >>.:" + f.FORNECEDOR);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "NR CTRLEPF : " + f.NR_CTRLEPF + "-" + f.TIPO_CTRLEPF);
    p.Print({"NR ENVIO : " + f.NR_ENVIO});
    // The small size covers the blank line and the rule; the unit's lines go back to 10 points.
    p.setFontSize(8);
    p.Print();
    regua("-");
    p.setFontSize(10);
    p.Print({Tab(6), "OS >> " + f.OS});
    unidade(f);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, "cCSF ->.: " + f.CONTA_SERFOR);
    regua("-");
    p.Print({Tab(1), " >>>><<<<- DEFEITO APRESENTADO >>>><<<< "});
    p.Print();
    // the writing lines of dots as long as the page holds
    linhas(9, services::REGUA_NA_PAGINA(QLatin1Char('.'), 196));
    // Four blank lines separate the dotted writing area from the next rule.
    linhas(4);
    regua("-");
    p.Print({Tab(1), " >>>><<<<- OBSERVAÇÃO DO FORNECEDOR >>>><<<< "});
    p.Print();
    linhas(8, services::REGUA_NA_PAGINA(QLatin1Char('.'), 196));
    linhas(4);
    regua("_");
    // Compared as text. Account "3" asks the supplier for an estimate before repairing; any other
    // value, an empty one included, asks for the repair position and quotes the order number.
    if (f.cCSF == QLatin1String("3")) {
        services::IMPRIMIR_LINHA_NA_PAGINA(1,
                                           "Prezado Fornecedor-favor nos enviar um orçamento previo,antes de reparar "
                                           "esta unidade,no seu orçamento por favor mencione o nr de envio da unidade");
    } else {
        p.Print({Tab(1), "Prezado Fornecedor-favor nos Informe o mais rapido possivel a posição de reparo "});
        p.Print({Tab(1), "Nr .: OS-ORDEM DE SERVIÇO :" + f.OS});
    }
    p.Print();
    // The size matters even for a blank line, as it sets its height: this one is printed in 10
    // points, and the footer follows in 8.
    fonte(10);
    p.Print();
    fonte(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("RELENVIO"), QStringLiteral("1.01"),
                                          QStringLiteral("REIMPRIMIR"), 1);
    // Closes the print job, so anything to appear on the sheet, the footer included, must be
    // printed before it.
    p.EndDoc();
}

// Only the upper part carries data. From the first block on, the sheet is a form whose
// underscores, dashes and brackets are completed by hand as the unit moves on, so the blocks
// follow the order of the process.
void RELATORIO_PROTOCOLO_CTRLEPF(const FolhaCtrlepf& f)
{
    TrabalhoImpressao trabalho;
    Impressora& p = Printer();
    cabecalho(f.EMPRESA, "                         PROTOCOLO CTRLEPF -  >>>>>>  " + f.NR_CTRLEPF);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Tipo de CTRLEPF >>.:" + f.IDtCTRLEPF + "-" + f.TIPO_CTRLEPF);
    fonte(10);
    p.Print();
    regua("-");
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(6, "OS >> " + f.OS + "  CLIENTE .: " + f.CLIENTE);
    unidade(f);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, "CCSP ->.:" + f.CCSP + "- " + f.NOME_CCSP);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, "Sit Item ->.: " + f.SIT_ITEM);
    regua("-");
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "   EMITIDO POR .: " + f.FCDTHR_CTRLEPF);
    // Left null on purpose, as bloco() recognises a blank line by that; initialising it with ""
    // would break this.
    const QString vazia;  // a blank line of a block
    // Through bloco() this gives a rule, the title, a blank line, the reception line without a tab
    // and one closing blank line.
    bloco(QStringLiteral(" >>>><<<<- PROTOCOLO -ENTREGA MATERIAL CTRLE PRODUÇÃO >>>><<<< "),
          {{0, QStringLiteral("CTRL DE PRODUÇÃO RECEBIDO POR .:_____________________________ Data ____/____/____ "
                              "Hora .:___:___")},
           {0, vazia}});
    bloco(QStringLiteral(" >>>><<<<- PROCESSO ENVIO -ESCOLHA DO FORNECEDOR >>>><<<< "),
          {{6, QStringLiteral("ENVIO Nr ->.: -------------------  FORNECEDOR ----------------------------------------"
                              "-----------------------------------------------")},
           {0, vazia}});
    bloco(QStringLiteral(" >>>><<<<- PROCESSO DE SAIDA DE PRODUTOS-CTRLP-EMBALAGEM-EXPEDIÇÃO >>>><<<< "),
          {{6, QStringLiteral("RMT Nr ->.: -------------------  RMX  ------------------     NR FISCAL   "
                              "-------------------  Data ____/____/____ ")},
           {0, vazia},
           {6, QStringLiteral("NOTA FISCAL REMESSA Nr ->.: -------------------    Data ____/____/____ ")},
           {0, vazia}});
    // The two blank lines in a row leave room between the signature line and the remarks, which
    // start at column 1.
    bloco(QStringLiteral(" >>>><<<<- POSIÇÃO DO FORNECEDOR >>>><<<< "),
          {{0, QStringLiteral("POSIÇÃO DE REPARO .: (  ) OK  (  )SEM CONSERTO  (  )SEM DEFEITO ")},
           {0, vazia},
           {0, QStringLiteral("INFORMADO POR .:______________________________________________ Data ____/____/____ "
                              "Hora .:___:___")},
           {0, vazia},
           {0, vazia},
           {1, QStringLiteral("OBSERVAÇOES ->.: ----------------------------------------------------------------------"
                              "--------------------------------------------")},
           {0, vazia}});
    bloco(
        QStringLiteral(" >>>><<<<- RETORNO DO MATERIAL >>>><<<< "),
        {{0, QStringLiteral("RETORNO- NF RETORNO .:_________________ Data ____/____/____ ")}, {0, vazia}, {0, vazia}});
    bloco(QStringLiteral(" >>>><<<<- ENTRADA DO MATERIAL -CTRLEPF >>>><<<< "),
          {{0, QStringLiteral("RMR- .:_________________ Data ____/____/____ ")}, {0, vazia}, {0, vazia}});
    // Has no closing blank line, unlike the blocks before it, so the next rule follows its one
    // line directly.
    bloco(QStringLiteral(" >>>><<<<- TESTE DO MATERIAL >>>><<<< "),
          {{0, QStringLiteral("POSIÇÃO DO TESTES .: (  ) OK  (  ) COM DEFEITO -ENVIA EM GARANTIA ")}});
    // Written out instead of using bloco() because it has one more blank line between the rule and
    // the title.
    regua("-");
    p.Print();
    p.Print({Tab(1), QStringLiteral(" >>>><<<<- LANÇAMENTO DA DESPESA >>>><<<< ")});
    p.Print();
    p.Print({QStringLiteral("NF COBRANÇA .:_________________ Data ____/____/____ ")});
    p.Print();
    fonte(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("PRC_CTRLEPF"), QStringLiteral("1.01"),
                                          QStringLiteral("REIMPRESSAO"), 1);
    p.EndDoc();
}

CtrleDoCtrlepf CTRLE_DO_CTRLEPF(long long NR_CTRLEPF)
{
    const Recordset rs = LER_CTRLE_DO_CTRLEPF(NR_CTRLEPF);
    CtrleDoCtrlepf c;
    // An unknown record gives the structure as it is built by default. A null control number gives
    // 0 as well as a stored 0 does, so the caller cannot tell those two apart.
    if (rs.eof()) return c;
    c.CTRLE = TEXTO_COLUNA(rs, "CTRLEPF");
    c.NR_CTRLE = rs["NR_CTRLE"].ehNulo() ? 0 : rs["NR_CTRLE"].inteiro();
    return c;
}

// Gives the cells in a fixed order, which has to match the columns of the grid that shows them.
// Moving a field here moves it on the screen.
QStringList EntradaFluxoTrabalho::celulas() const
{
    return {NR_CTRL, PN_CLIENTE, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, TECNICO, COMENTARIO, RAZAO_SOCIAL, NOTA, STATUS};
}

// Returns one entry per row read, in workflow order, so a workflow entry that matched several
// joined rows appears several times. A user without entries gives an empty vector.
std::vector<EntradaFluxoTrabalho> FLUXO_TRABALHO_CTRLEPF(long long CUS)
{
    std::vector<EntradaFluxoTrabalho> linhas;
    for (Recordset rs = LER_FLUXO_TRABALHO_CTRLEPF(CUS); !rs.eof(); rs.moveNext()) {
        // Captures the recordset by reference and so reads the row the loop currently stands on.
        const auto t = [&rs](const char* c) { return TEXTO_COLUNA(rs, c); };
        // Needs both number and date, otherwise the cell stays empty. Number 1234 dated 5 March
        // 2024 becomes "000001234-05/03/2024"; a number longer than nine digits is not cut.
        const QString nota = rs["NR_DF"].ehNulo() || rs["DT_DF"].ehNulo()
                                 ? QString()
                                 : QStringLiteral("%1-%2")
                                       .arg(rs["NR_DF"].inteiro(), 9, 10, QLatin1Char('0'))
                                       .arg(rs["DT_DF"].data().toString(QStringLiteral("dd/MM/yyyy")));
        // Filled by position, and every field is a text, so a swapped pair would compile and
        // merely show under the wrong heading. Keep the order of the structure's fields.
        linhas.push_back({t("NR_CTRL"), t("PN_CLIENTE"), t("NOME_PRODUTO"), t("CTRL_INTERNO"), t("SERIE_PECA"),
                          t("TECNICO"), t("COMENTARIO"), t("RAZAO_SOCIAL"), nota, t("STATUS")});
    }
    return linhas;
}

}  // namespace external_repair
