// The report catalogue: the analytic and synthetic settings of each report of the report centre.

#include "catalogo.h"
#include "codigos.h"

#include "reports/textos.h"

#include <utility>

namespace reports {

using plataforma::umDe;

namespace {

// the reports' descriptions, word for word
const char* const D_75 =
    "RELATORIO PRODUÇÃO MENSAL - ESTE RELATORIO DEMONSTRA A QUANTIDADE DE ITEM QUE ENTROU E A "
    "QUANTIDADE DE ITEM PROUZIDO ,DE CADA PARTNUMBER ,BASEADO NA PESQUISA DO PERIODO SELECIONADO E "
    "NAS INFORMAÇOES CONSTANTES NA TABELA FISCAL FISCAL_LFRELRETORNO,PORTANTO INFORME O PERIODO E OS "
    "DEMAIS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O PERIODO  ,TECLE PESQUISAR PARA "
    "OBTER O RELATORIO";
// Used for report code 76 alone. The text calls the period mandatory, and `producao7250` shows the
// date frame for that code, so the two should change together.
const char* const D_76 =
    "RELATORIO O QUE ENTROU NO MES - ESTE RELATORIO DEMONSTRA OS ITEMS QUE ENTRARAM NO MES PARA "
    "REPARAR,BASEADO NA PESQUISA DO PERIODO SELECIONADO E NAS INFORMAÇOES CONSTANTES NA TABELA "
    "FISCAL FISCAL_LFRELRETORNO,PORTANTO INFORME O PERIODO E OS DEMAIS DADOS DE PESQUISA ,SENDO QUE "
    "E OBRIGATORIO INFORMAR O PERIODO  ,TECLE PESQUISAR PARA OBTER O RELATORIO";
const char* const D_77 =
    "RELATORIO O QUE SAIU NO MES - ESTE RELATORIO DEMONSTRA A PRODUÇÃO DO QUE SAIU NO MES ,BASEADO "
    "NA PESQUISA DO PERIODO SELECIONADO E NAS INFORMAÇOES CONSTANTES NA TABELA FISCAL "
    "FISCAL_LFRELRETORNO,PORTANTO INFORME O PERIODO E OS DEMAIS DADOS DE PESQUISA ,SENDO QUE E "
    "OBRIGATORIO INFORMAR O PERIODO  ,TECLE PESQUISAR PARA OBTER O RELATORIO";
// The one production text that asks for no period: it describes what is still in process, and
// `producao7250` hides the date frame for code 78 to match.
const char* const D_78 =
    "RELATORIO PREVISAO DE SAIR - ESTE RELATORIO DEMONSTRA A PREVISAO DE TODO O MATERIAL QUE ESTA EM "
    "VARIOS PROCESSOS ,DANDO UMA VISAO GLOBAL DO QUE HA PARA SER ENTREGUE AO CLIENTE ,BASEADO NA "
    "PESQUISA DOS DADOS DA TABELA OS_DISPONIVEL,PORTANTO INFORME O OS DEMAIS DADOS DE PESQUISA "
    ",TECLE PESQUISAR PARA OBTER O RELATORIO";
// Chosen by the option text "B01-CUSTO MEDIO POR PARTNUMBER", not by a report code. It states the
// cost formula to the user (taxes + parts + labour + service profit); nothing in this catalogue
// computes it.
const char* const D_B01 =
    "RELATORIO CUSTO MEDIO POR PARTNUMBER - ESTE RELATORIO PERMITE DEMONSTRAR O CUSTO DE REPARO DO "
    "PARTNUMBER ,BASEADO NA PESQUISA DO PERIODO SELECIONADO E OUTROS PARAMETROS DE CUSTO,CUSTO = "
    "IMPOSTOS + PEÇA + MÃO DE OBRA + LUCRO SERVIÇO , OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS "
    "DE PESQUISA SELECIONADO ,NAS TABELAS DE CONSUMO DE PEÇAS DE REPARO "
    "OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-,NA TABELA DE ESTATISTICA DE SERVIÇO (HORA "
    "TECNICA E A QTDE DE REPARO ) ,TABELA DE CONFIGURACAO CUSTO DE IMPOSTOS + LUCRO DE SERVIÇO "
    ",PORTANTO INFORME O PARTNUMBER E OS DEMAIS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR "
    "O PARTNUMBER E O PERIODO ,TECLE PESQUISAR PARA OBTER O RELATORIO";
// Shared by four report codes of process 7252: 37, 83, 380 and 381. A wording change here shows in
// all four.
const char* const D_BACKLOG =
    "RELATORIO BACK LOG DE REPARO - ESTE RELATORIO MOSTRA TODOS OS ITEMS AGUARDANDO REPARO/EM "
    "RECEBIMENTO E OUTROS DEPTO ANTES DE ATINGIR A PRODUÇÃO";
// The status range 200 to 299 is wording for the user. No filter is built from it here, so editing
// the text changes no selection.
const char* const D_PENDREP =
    "RELATORIO PENDENCIA DE REPARO - ESTE RELATORIO MOSTRA TODOS OS ITEMS AGUARDANDO REPARO COM "
    "STATUS ENTRE 200 E 299";
const char* const D_PENDFISC =
    "RELATORIO PENDENCIA FISCAL - ESTE RELATORIO MOSTRA TODOS OS ITEMS COM PENDENCIA DE ENTREGA AO "
    "CLIENTE COM STATUS ENTRE 30 E 600";
const char* const D_PENDSAIDA =
    "RELATORIO PENDENCIA SAIDA - ESTE RELATORIO MOSTRA TODOS OS ITEMS COM PENDENCIA DE SAIDA AO "
    "CLIENTE COM STATUS ENTRE 30 E 600";
const char* const D_GERFISC =
    "RELATORIO GERENCIA FISCAL - ESTE RELATORIO MOSTRA TODOS OS ITEMS COM PENDENCIA DE ENTREGA AO "
    "CLIENTE COM STATUS ENTRE 30 E 600";
const char* const D_CTRLEP =
    "RELATORIO PENDENCIA CTRLEP - ESTE RELATORIO MOSTRA TODOS OS ITEMS EM REPARO EM FORNECEDOR "
    "EXTERNO";
// Option text paired with the description shown for it. The first string is a lookup key compared
// with the option the screen passes in, so it has to keep the option's exact wording, accents
// included; the second is free text.
const std::pair<const char*, const char*> CONSUMO[] = {
    {"E01-CONSUMO GERAL PEÇAS",
     "RELATORIO CONSUMO GERAL PEÇAS - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE PEÇAS , OS "
     "RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO ,NAS TABELAS DE CONSUMO DE "
     "PEÇAS DE REPARO OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO INFORME A PEÇA E OS "
     "DEMAIS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O CODIGO DA PEÇA , E TECLE PESQUISAR "
     "PARA OBTER O RELATORIO"},
    {"E02-CONSUMO TOTAL PEÇAS",
     "RELATORIO CONSUMO TOTAL PEÇAS - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE PEÇAS TOTALIZADO "
     "POR PECA/PNCLIENTE, OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO ,NAS "
     "TABELAS DE CONSUMO DE PEÇAS DE REPARO OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO "
     "INFORME OS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O CODIGO DA PECA ,INFORME OS "
     "DADOS PARA PESQUISA E TECLE PESQUISAR PARA OBTER O RELATORIO"},
    {"E03-CONSUMO MEDIO PEÇAS POR PN_CLIENTE",
     "RELATORIO CONSUMO MEDIO PEÇAS PN - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE PEÇAS MEDIDO "
     "POR PARTNUMBER, OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO ,NAS "
     "TABELAS DE CONSUMO DE PEÇAS DE REPARO OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS E ATRAVES "
     "DA TABELA DE ESTATISTICA DE SERVIÇO OS_ARQUIVO_SERVICO_RELFICHATECNICA-PORTANTO INFORME OS "
     "DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O O PRODUTO E O PERIODO , E TECLE PESQUISAR "
     "PARA OBTER O RELATORIO"},
    {"E04-CONSUMO GERAL PN CLIENTE/PEÇAS",
     "RELATORIO CONSUMO GERAL PN CLIENTE/PEÇAS - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE PEÇAS "
     "POR PARTNUMBER , OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO ,NAS "
     "TABELAS DE CONSUMO DE PEÇAS DE REPARO OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO "
     "INFORME A PEÇA E OS DEMAIS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O PARTNUMBER , E "
     "TECLE PESQUISAR PARA OBTER O RELATORIO"},
    {"E05-CONSUMO TOTAL PN CLIENTE/PEÇAS",
     "RELATORIO CONSUMO TOTAL PN CLIENTE/PEÇAS - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE PEÇAS "
     "POR PARTNUMBER TOTALIZADO, OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA "
     "SELECIONADO ,NAS TABELAS DE CONSUMO DE PEÇAS DE REPARO "
     "OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO INFORME A PEÇA E OS DEMAIS DADOS DE "
     "PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O PARTNUMBER , E TECLE PESQUISAR PARA OBTER O "
     "RELATORIO"},
    {"E06-CONSUMO PEÇA MES/PERIODO",
     "RELATORIO CONSUMO PEÇA MES/PERIODO - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE PEÇAS "
     "OCORRIDO NO MES ,NO RELATORIO PADRAO ESTE E TOTALIZADO NO RELATORIO DETALHADO ESTE E GERAL , OS "
     "RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO ,NAS TABELAS DE CONSUMO DE "
     "PEÇAS DE REPARO OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO INFORME O PERIODO/MES , "
     "E OS DEMAIS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O TEMPO , E TECLE PESQUISAR "
     "PARA OBTER O RELATORIO"},
    {"E07-CONSUMO PN CLIENTE/PEÇAS MES/PERIODO",
     "RELATORIO CONSUMO PN CLIENTE/PEÇAS MES/PERIODO - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE "
     "PEÇAS DO PARTNUMBER OCORRIDO NO PERIODO ,NO RELATORIO PADRAO ESTE E TOTALIZADO NO RELATORIO "
     "DETALHADO ESTE E GERAL , OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO "
     ",NAS TABELAS DE CONSUMO DE PEÇAS DE REPARO "
     "OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO INFORME O PERIODO/MES , E OS DEMAIS "
     "DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O TEMPO E O PARTNUMBER , E TECLE PESQUISAR "
     "PARA OBTER O RELATORIO"},
    {"E08-CONSUMO TECNICO/PEÇA MES/PERIODO",
     "RELATORIO CONSUMO TECNICO/PEÇA MES/PERIODO - ESTE RELATORIO PERMITE DEMONSTRAR O CONSUMO DE "
     "PEÇAS DO TECNICO OCORRIDO NO PERIODO ,NO RELATORIO PADRAO ESTE E TOTALIZADO NO RELATORIO "
     "DETALHADO ESTE E GERAL , OS RESULTADOS SERAO OBTIDOS ATRAVES DOS DADOS DE PESQUISA SELECIONADO "
     ",NAS TABELAS DE CONSUMO DE PEÇAS DE REPARO "
     "OSVDA,OSVDA_ARQPEDIDO,OSVDA_ARQPEDIDO_RELDADOS-PORTANTO INFORME O PERIODO/MES ,O TECNICO , E OS "
     "DEMAIS DADOS DE PESQUISA ,SENDO QUE E OBRIGATORIO INFORMAR O TEMPO E O TECNICO , E TECLE "
     "PESQUISAR PARA OBTER O RELATORIO"},
};

// Builds a QStringList in the order given. The literals hold accented letters, so they are decoded
// as UTF-8 explicitly, and this source has to stay UTF-8 encoded. The result owns its strings and
// doesn't depend on the initializer list after the call.
QStringList lista(std::initializer_list<const char*> itens)
{
    QStringList r;
    for (const char* i : itens) r << QString::fromUtf8(i);
    return r;
}

// A list with one entry that is also the text shown, so the default can't differ from what the
// list offers. `unica("NORMAL")` gives the entries {"NORMAL"} and the text "NORMAL".
ListaCatalogo unica(const char* item)
{
    return {lista({item}), QString::fromUtf8(item)};
}

// The text isn't checked against the columns, so the caller has to pass one of them. The lock has
// three states: true locks the column list, false opens it, and `std::nullopt` leaves it as the
// previous report had it.
DatasCatalogo datas(std::initializer_list<const char*> colunas, const char* texto, std::optional<bool> travado)
{
    return {lista(colunas), QString::fromUtf8(texto), travado};
}

// the lists of the repair-pendency reports of process 7252
void listas7252(Catalogo& c)
{
    // A single column is offered, so the list is locked on it.
    c.datas = datas({"Data Emissão"}, "Data Emissão", true);
    // These entries are the ordering choices as the user sees them, and the default "Data" is one
    // of them. Keep the default and the list in step when renaming an entry.
    c.ordenar = {lista({"Data", "Data da NF Entrada", "Nr da NF Entrada", "Rmr", "Razão Social", "Data de Emissão",
                        "Nr Protocolo", "Status Meridano"}),
                 QStringLiteral("Data")};
    c.grid = unica("NORMAL");
    c.relatorio = {lista({"PADRÃO", "ROZOZUZ"}), QString::fromUtf8("PADRÃO")};
}

// the warranty settings (the warranty process, and the process code the screen treats alike)
void garantia(Catalogo& c)
{
    c.ajuda = QString::fromUtf8(
        "ESTE RELATORIO MOSTRA DETALHES DA GARANTIA DE SERVIÇO - SELECIONE AS OPÇOES DE FILTRO E TECLE PESQUISAR");
    // No lock state is given: the column list stays enabled or disabled as it was before, unlike
    // the other settings in this catalogue, which pass true or false.
    c.datas = datas({"Data Emissão", "Data NFE"}, "Data Emissão", std::nullopt);
    c.grid = unica("NORMAL");
    c.relatorio = unica("PADRÃO");
    c.ordenar = {lista({"PRODUTO", "ORDEM SERVIÇO", "EMISSÃO", "DATA NFE", "RAZÃO SOCIAL"}),
                 QString::fromUtf8("ORDEM SERVIÇO")};
    c.buscaPnCliente = true;
}

// Settings of process 7250 by report code. Each branch sets only what its report changes, so
// whatever it leaves unset keeps the value of the report shown before. An unknown code falls
// through all branches and returns an empty Catalogo.
Catalogo producao7250(const QString& crel)
{
    Catalogo c;
    if (eh(crel, "75")) {
        c.molduraDatas = true;
        c.descricao = QString::fromUtf8(D_75);
        c.datas = datas({"Data Dispo"}, "Data Dispo", true);
        c.ordenar = unica("Data");
        c.grid = unica("NORMAL");
        c.relatorio = {lista({"PADRÃO", "FATURAMENTO"}), QString::fromUtf8("PADRÃO")};
    } else if (eh(crel, "76")) {
        c.molduraDatas = true;
        c.descricao = QString::fromUtf8(D_76);
        c.datas = datas({"RECEBIMENTO"}, "RECEBIMENTO", true);
    } else if (eh(crel, "77")) {
        c.molduraDatas = true;
        c.descricao = QString::fromUtf8(D_77);
        // Two columns are offered here, so the list is opened explicitly; a lock left by code 75
        // or 76 would otherwise still hold.
        c.datas = datas({"NF SAIDA", "CTRLSAIDA(ERM)"}, "NF SAIDA", false);
    } else if (eh(crel, "78")) {
        c.ajuda = QStringLiteral("SELECIONE OS DADOS DA PESQUISA E TECLE PESQUISAR");
        c.descricao = QString::fromUtf8(D_78);
        // False isn't the same as unset: it hides the frame, while an unset value would leave the
        // frame of the previous report on screen.
        c.molduraDatas = false;
    } else if (eh(crel, "79")) {
        c.molduraDatas = true;
        c.datas = datas({"RECEBIMENTO"}, "RECEBIMENTO", true);
    } else if (eh(crel, "80")) {
        c.ajuda = QStringLiteral("SELECIONE O RELATORIO QUE DESEJA PESQUISAR");
        c.datas = datas({"RECEBIMENTO"}, "RECEBIMENTO", true);
    } else if (eh(crel, "81")) {
        // Code 81 shares its description, date column and ordering with code 75, but sets neither
        // the date frame nor the grid and print layouts; those stay as they were.
        c.descricao = QString::fromUtf8(D_75);
        c.datas = datas({"Data Dispo"}, "Data Dispo", true);
        c.ordenar = unica("Data");
    }
    return c;
}

// Table lookup for process 7252. The reports share one set of lists and differ only in description
// and layout profile, so a new report code needs just an entry in the table.
Catalogo pendencia7252(const QString& crel)
{
    struct Linha {
        std::initializer_list<const char*> codigos;
        const char* descricao;
        const char* perfil;
    };
    // The code lists live as long as this local array, because the initializer lists are bound
    // while it is initialised; don't let a row outlive the function. No code appears in two rows,
    // so row order doesn't affect the result.
    const Linha linhas[] = {{{"37", "83", "380", "381"}, D_BACKLOG, "A"},
                            {{"44", "45"}, D_PENDREP, "A"},
                            {{"46"}, D_PENDFISC, "AB"},
                            {{"47"}, D_PENDSAIDA, "AB"},
                            {{"48"}, D_GERFISC, "AB"},
                            {{"383"}, D_CTRLEP, "A"}};
    Catalogo c;
    for (const Linha& l : linhas) {
        // Code "45" fails the first row and matches the second, giving the repair-pendency text
        // and profile "A". A code found in no row leaves `c` empty.
        if (!umDe(crel, l.codigos)) continue;
        c.molduraDatas = true;
        c.descricao = QString::fromUtf8(l.descricao);
        c.perfil = QString::fromLatin1(l.perfil);
        // Fills the date, ordering, grid and print lists, none of which the row sets itself, so it
        // overwrites nothing assigned above.
        listas7252(c);
        break;
    }
    return c;
}

}  // namespace

// Decides from the outside in: the mode first, then the process, then the report code or the
// option. The technician and consultation modes return before the process is looked at. For
// example, mode 90425 with process 7252 and code "46" reaches `pendencia7252` and gets the
// fiscal-pendency text with profile "AB".
Catalogo CATALOGO_ANALITICO(const QString& prc, const QString& pse, const QString& crel, const QString& opcao)
{
    Catalogo c;
    if (plataforma::Procedimento::lido(prc) == PRC_RELATORIO_TECNICO) {
        c.descricao = QString::fromUtf8(
            "RELATORIO PRODUÇÃO TÉCNICA - ESTE RELATORIO DEMONSTRA A PRODUÇÃO TECNICA DE "
            "REPARO DO TECNICO,TECLE PESQUISAR PARA OBTER O RELATORIO");
        c.datas = datas({"Data Reparo"}, "Data Reparo", true);
        c.ordenar = unica("Data");
        c.grid = unica("NORMAL");
        c.relatorio = unica("PADRÃO");
        return c;
    }
    if (plataforma::Procedimento::lido(prc) == PRC_CONSULTA_SERVICO) {
        c.molduraDatas = true;
        c.perfil = QStringLiteral("A");
        // The consultation ignores the report code it was given and hands back "45" for the screen
        // to store. In `pendencia7252` that code also has profile "A", the same profile set just
        // above.
        c.cREL = QStringLiteral("45");
        c.descricao = QString::fromUtf8("CONSULTA DE SERVIÇO - ");
        // Both columns can be chosen, so the list is left open; "Data Emissão" is the default
        // although it comes second.
        c.datas = datas({"Data NFE", "Data Emissão"}, "Data Emissão", false);
        c.ordenar = {lista({"Data da Entrada", "Data da NF Entrada", "Nr da NF Entrada", "Ordem de Serviço"}),
                     QString::fromUtf8("Ordem de Serviço")};
        c.grid = unica("NORMAL");
        return c;
    }
    // From here on only the service report mode is left. Any other mode gets an empty Catalogo,
    // which changes no control.
    if (plataforma::Procedimento::lido(prc) != PRC_RELATORIO_SERVICO) return c;
    if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PRODUCAO) return producao7250(crel);
    if (plataforma::Processo::lido(pse) == PSE_CUSTO_REPARO) {
        // The information frame is shown for every option of this process, but only B01 has a
        // text; with another option the description label keeps its content.
        c.informacao = true;
        if (eh(opcao, "B01-CUSTO MEDIO POR PARTNUMBER")) c.descricao = QString::fromUtf8(D_B01);
        return c;
    }
    if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PENDENCIA) return pendencia7252(crel);
    if (plataforma::Processo::lido(pse) == PSE_QTDE_REPARO) {
        // 371 is the one report code of this process with settings; the others return the empty
        // Catalogo.
        if (!eh(crel, "371")) return c;
        c.datas = datas({"Data Dispo", "Data Emissão"}, "Data Dispo", true);
        c.ordenar = unica("Data");
        c.grid = unica("NORMAL");
        c.relatorio = unica("PADRÃO");
        return c;
    }
    if (plataforma::Processo::lido(pse) == PSE_CONSUMO_PECAS) {
        c.informacao = true;
        // The process is keyed by option, not by report code, so `crel` plays no part. The option
        // texts differ from each other, so running through the whole table without a break gives
        // the same result as stopping at the match. An unlisted option leaves the description
        // unset.
        for (const auto& [op, descricao] : CONSUMO)
            if (eh(opcao, op)) c.descricao = QString::fromUtf8(descricao);
        return c;
    }
    // Processes 7256 and 6521 get identical warranty settings. A process that matched none of the
    // tests reaches the return below with nothing set.
    if (umDe(plataforma::Processo::lido(pse), {PSE_GARANTIA_SERVICO, PSE_GARANTIA_SERVICO_EQUIVALENTE})) garantia(c);
    return c;
}

// The process decides whether anything applies, and the report code then refines the lists. For
// process 7250, code "75" gives the print layouts "PADRÃO" and "COMODITE" with "COMODITE" shown,
// while code "76" gives "PADRÃO" alone and no layout text.
CatalogoSintetico CATALOGO_SINTETICO(const QString& pse, const QString& crel)
{
    CatalogoSintetico s;
    if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PRODUCAO) {
        s.aplicado = true;
        s.grid = unica("NORMAL");
        // For the other codes of this process `datas` stays empty, which empties the date column
        // list instead of keeping the analytic columns.
        if (eh(crel, "75")) s.datas = unica("Data Dispo");
        s.relatorio = lista({"PADRÃO"});
        if (eh(crel, "75")) {
            // Appended after "PADRÃO", so the list has to be assigned before this block; assigning
            // it afterwards would drop the entry while the text below still names it.
            s.relatorio << QStringLiteral("COMODITE");
            s.relatorioTexto = QStringLiteral("COMODITE");
            s.ordenar = lista({"DATA", "TEMPO", "DT ENTRADA", "STATUS", "DT EMISSÃO", "RAZÃO SOCIAL"});
        }
        s.ordenarTexto = QStringLiteral("TEMPO");
    } else if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PENDENCIA) {
        s.aplicado = true;
        s.grid = unica("NORMAL");
        // Only codes 83 and 45 offer date columns in the summed form; the other pending lists get
        // an empty column list.
        if (eh(crel, "83") || eh(crel, "45"))
            s.datas = {lista({"Data Emissão", "Data NFE"}), QString::fromUtf8("Data Emissão")};
        s.relatorio = lista({"PADRÃO"});
        // The ordering control is hidden for this process, so `ordenar` and its text are left
        // unset.
        s.ocultarOrdenar = true;
    }
    return s;
}

}  // namespace reports
