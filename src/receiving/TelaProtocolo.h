#pragma once
// What the protocol screens of the receiving area share: controls created from tables of
// member, name, geometry (twips) and caption; hidden state labels by name; and the stamp of a
// step done now.

#include "exibicao_rmr.h"
#include "folhas_rmr.h"
#include "listas_rmr.h"
#include "passos_rmr.h"

#include "processo/TelaProcesso.h"
#include "services/grades.h"
#include "services/quadro_impressao.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/pesquisa_tela.h"
#include "platform/ui.h"

#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace receiving {

// The alignments of a grid column, as the grid layouts of the area write them.
using services::grade::CENTRO;
using services::grade::ESQUERDA;

class PaineisPesquisaRmr;

class TelaProtocolo : public processo::TelaProcesso {
    Q_OBJECT
public:
    explicit TelaProtocolo(const QString& nomeTela) : TelaProcesso(nomeTela) {}
    // The kinds of control the protocol screens declare, by their short names.
    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;
    using CaixaTexto = plataforma::ui::CaixaTexto;
    using Mascara = plataforma::ui::MascaraEdicao;
    using Botao = plataforma::ui::Botao;
    using Moldura = plataforma::ui::Moldura;
    using Grade = plataforma::ui::Grade;
    using Abas = plataforma::ui::Abas;
    using Opcao = plataforma::ui::Opcao;
    using Marcador = plataforma::ui::Marcador;
    // Rows written into a grid laid out with its title row, each counted; the first one current
    // (an empty list leaves the title row alone).
    static void preencherLinhas(plataforma::ui::Grade& grade, const std::vector<QStringList>& linhas,
                                long long& contador);
    // The same taking the lines over (none of their texts copied).
    static void preencherLinhas(plataforma::ui::Grade& grade, std::vector<QStringList>&& linhas, long long& contador);
    // A batch of a list read as its rows arrive, after the `contador` rows already in: the rows
    // taken over as the grid keeps them and counted; the list's first row current once it came.
    static void acrescentarLinhas(plataforma::ui::Grade& grade, std::vector<plataforma::ui::LinhaGrade>&& linhas,
                                  long long& contador);
    // Typed rows written into a grid as preencherLinhas writes them, and kept as they were answered:
    // the grid's printout (folha) takes its rows from them, never from the grid's cells.
    template <class Linha>
    void preencherGuardando(plataforma::ui::Grade& grade, std::vector<Linha> linhas, long long& contador)
    {
        preencherLinhas(grade, celulasDe(linhas), contador);
        linhasGuardadas_[&grade] = [l = std::make_shared<const std::vector<Linha>>(std::move(linhas))](FolhaRmr& f) {
            LINHAS_DA_FOLHA(f, *l);
        };
    }
    // The cells of typed rows, each row's own (services::grade::celulasDasLinhas), for preencherLinhas.
    template <class Linhas>
    static std::vector<QStringList> celulasDe(const Linhas& linhas)
    {
        return services::grade::celulasDasLinhas(linhas);
    }
    // Every control the protocol display and its two blocks (the issuer and recipient, the goods
    // return) fill, the protocol's number aside, emptied before a display so that nothing of the
    // protocol shown before stays: the names of the tables the display fills them from.
    static const QStringList& controlesDadosRmr();
    // The same with the protocol's number and the sending's and refusal's controls (the sending's
    // stamp and note under their usual names), for a screen whose display shows a sending.
    static const QStringList& controlesDadosEnvioRmr();
    // A grid laid out afresh: cleared, one title row, the columns' titles (UTF-8), widths and alignments.
    using ColunaGrade = services::grade::Coluna;
    static void ajustarColunas(plataforma::ui::Grade& grade, std::initializer_list<ColunaGrade> colunas)
    {
        ajustarColunas<std::initializer_list<ColunaGrade>>(grade, colunas);
    }
    // The same from any list of columns with those three members.
    template <class Colunas>
    static void ajustarColunas(plataforma::ui::Grade& grade, const Colunas& colunas)
    {
        grade.hide();
        // the old rows dropped at once (freed beside the next long search's statement), then only
        // the title row left to clear
        plataforma::ui::cortarLinhas(grade, 1);
        grade.Clear();
        grade.show();
        // the columns laid in one block: the view is told once of their titles, widths and
        // alignments
        const plataforma::ui::ModeloGrade::Bloco bloco(grade);
        grade.setCols(static_cast<int>(std::size(colunas)));
        grade.setRow(0);
        grade.setCol(0);
        services::grade::escreverCabecalhos(grade, colunas);
    }

protected:
    // The stamp of a step done now: the user's name, " - ", today "dd/mm/yyyy", " - ", the time.
    static QString carimbo();
    // The defaults of a new send: delivery "2-ELEVADOR", send kind "1-NORMAL", send number "NOVO",
    // the send stamped now (the screen's LBLIDtENTREGA, CMBTIPO_ENTREGA, LBLIDtENVIO, CMBTIPO_ENVIO,
    // LBLnENVIO, LBLFC_DT_HR_ENVIO).
    void presetarEnvioNovo();
    // The department chosen in `departamento` (not empty): its code in `cDepto` ("0" when no
    // department has that name) and its active sectors listed in `setor`, enabled.
    static void escolherDepartamento(plataforma::ui::Combo& departamento, plataforma::ui::Combo& setor,
                                     plataforma::ui::Rotulo& cDepto);
    // The item grid of a protocol or sending: its fourteen columns, the stock item's key for the
    // stock types (5, 8, 12), else the service order. The dispatch maintenance's (`manutencao`)
    // heads the column "IDPROD" for type 12 only and the part numbers "PARTNUMBER".
    static void ajustarItensRmr(plataforma::ui::Grade& grade, const QString& IDtRMR, bool manutencao = false);
    // The columns of a receipt protocol's item grid: the view's own first ones, then the unit's,
    // which every view heads alike (CTRLI, SERIE, SETOR, SIT ITEM, the part number under
    // `tituloPn`, CODIGO, DESCRICAO PRODUTO, OBSERVAÇÃO DO ITEM), then the view's own last ones.
    static std::vector<ColunaGrade> colunasItensRmr(std::initializer_list<ColunaGrade> primeiras, const char* tituloPn,
                                                    std::initializer_list<ColunaGrade> ultimas = {});
    // A protocol or sending list in GRIDDADOS's layout: its rows counted and the count in
    // LBLITENSELECIONADOS; "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" and the count hidden
    // when it is empty. The receipt list's layout. The rows shown are kept in listaMostrada.
    void preencherListaRmr(plataforma::ui::Grade& grade, const ListaRmr& lista, long long& contador);
    // The protocols or sendings the list grid shows, row r of the grid being listaMostrada[r - 1]:
    // a click takes its number from here.
    std::vector<LinhaNumerada> listaMostrada;
    // The entry invoice's item grid laid out: ITEM, CODPROD, QTDE, CODIGO, DESCRICAO PRODUTO and
    // the customer part number under `tituloPn`.
    static void ajustarItensNotaEntrada(plataforma::ui::Grade& grade, const char* tituloPn = "PARTNUMBER");
    // Its rows for the protocol shown (LBLRMR), each counted from 0: nothing without a protocol;
    // "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" when there are none; the count in
    // LBLQTDEITENS, and in LBLQTDEITENS_SEL on a screen that has it.
    // `soAtivos`: the active items only (the dispatch maintenance), else every item not cancelled.
    void carregarItensNotaEntrada(plataforma::ui::Grade& grade, long long& contador, bool soAtivos = false);
    // The sendings grid of a protocol: its eight columns, with the inquiry's sending and release
    // cells (`dataPrimeiro`: date-time - user code) or the receipt screen's (user-date - time);
    // and the protocol's sendings that are not cancelled, by number (none for an empty RMR).
    static void ajustarEnviosRmr(plataforma::ui::Grade& grade, bool dataPrimeiro);
    // The sendings written are answered: the screen keeps them to take a clicked row's sending.
    static std::vector<LinhaNumerada> carregarEnviosRmr(plataforma::ui::Grade& grade, const QString& RMR,
                                                        bool dataPrimeiro);
    static void ajustarListaProtocolos(plataforma::ui::Grade& grade);
    // The sending list: number, protocol, sending date and time, destination, party, invoice,
    // protocol type and items; the maintenance's adds the status.
    static void ajustarListaEnvios(plataforma::ui::Grade& grade, bool comStatus = false);
    // The protocol list by the screen's process (LBLPSE), the party and date criteria of its search
    // panels and the NF-e number typed, into the grid just laid out.
    void carregarListaProtocolos(plataforma::ui::Grade& grade, long long& contador, const PaineisPesquisaRmr& paineis,
                                 const QString& NR_NFE = {});
    // The same, each in the trap the protocol screens report it under ("D-0144-00027" the layout,
    // "D-0144-00026" the load, which lays the grid out first); the count starts again from 0.
    void ajustarGradeProtocolos(plataforma::ui::Grade& grade, long long& contador);
    void carregarGradeProtocolos(plataforma::ui::Grade& grade, long long& contador, const PaineisPesquisaRmr& paineis,
                                 const QString& NR_NFE = {});
    // A protocol or sending number typed: a whole number that fits the stored keys, else nothing.
    static std::optional<long long> numeroDigitado(const QString& texto);
    // The number typed for the selection shown ("RMR" or "ENVIO") written into the protocol's or
    // the sending's label and checked against the screen's process (LBLPSE); a sending's protocol
    // then into the protocol's label. A number that fits no stored key is not found. False, with
    // the check's message, when it is refused; true for any other selection.
    bool escolherRmrOuEnvio(const QString& selecao, const QString& numero, plataforma::ui::Rotulo& RMR,
                            plataforma::ui::Rotulo& nENVIO);
    // The command of a step on the protocol shown: the procedure and the process, the protocol's
    // type, the protocol and the sending, and the status shown (LBLIDtRMR, LBLRMR, LBLnENVIO,
    // LBLSPS); the screen adds what its step needs.
    ComandoRmr comandoDoProtocolo() const;
    // The reversal asked of the user: of the laboratory's release under its reversing process, else
    // of the protocol. True on yes.
    bool confirmarEstornoRmr();
    // A protocol's display (LER_DADOS_RMR) written into the controls of its fields; a field it
    // leaves out, and the sending's and refusal's fields without them, keep what the screen shows.
    // The sending's stamp and note go into the controls named here.
    void mostrarDadosRmr(const DadosRmr& d, const char* carimboEnvio = "LBLFC_DT_HR_ENVIO",
                         const char* obsEnvio = "TXTOBS_ENVIO");
    // The issuer and recipient of the entry document of the protocol shown (its labels LBLIDtRS,
    // LBLCRS, LBLIDF_EM); "NAO HA DADOS NA TABELA !" when the party is not registered.
    void mostrarEmitenteDestinatario(long long& tipoCadastro);
    // The goods return of the protocol shown (LBLRMR).
    void mostrarDevMerc();
    // What a sheet prints of the screen as it stands, with the typed rows the grid given was filled
    // with (preencherGuardando) as far as it shows them, each item marked as the user marked its row.
    FolhaRmr folha(const plataforma::ui::Grade& grade) const;
    // The same for the stock products sheets: the entry invoice's items of the protocol shown
    // (LISTAR_ITENS_NOTA_ENTRADA), whatever the grid holds, their count as the items loaded.
    FolhaRmr folhaDaNotaEntrada(const plataforma::ui::Grade& grade) const;
    // The workstation's report printer made current (when it has one).
    static void impressoraDeRelatorio();
    // One document of a pending-list printout from this screen and its grid, in the member's own
    // trap; the screen's report and grouping keys are read as "CHAVE_RELATORIO" and
    // "CHAVE_AGRUPAMENTO"; a control named in `valores` is read as the value given there. Answers
    // whether it printed.
    bool imprimirQuadro(const services::MembroQuadro& membro, const QString& chaveRelatorio,
                        const QString& chaveAgrupamento, const plataforma::ui::Grade& grade,
                        const std::map<QString, QString>& valores = {});
    // The display fields of a frame, two to a line, each under its caption ({name, caption}, UTF-8):
    // a label, a read-only text box (TXT…) or, with `listas`, a list (CMB…) the display writes the
    // text of; without `listas` a CMB… name is a label too.
    void campos(QWidget* pai, std::initializer_list<std::pair<const char*, const char*>> lista, bool listas = true);
    // The frames of a protocol's display that every protocol screen shows alike, laid out so.
    enum class QuadroRmr {
        RMERC,
        PRENOTA_FISCAL,
        ESCRITA_FISCAL,
        TRANSPORTE,
        XML,
        REGNFE,
        NFE,
        EMITENTE_DESTINATARIO,
        DEVMERC
    };
    void campos(QWidget* pai, QuadroRmr quadro);
    // The sending's frame (number, who sent it, delivery, kind, note) and the destination's (where
    // it went, its position, who released it, the release's note), with each screen's names of the
    // stamps and the note; `listas` as for campos.
    void camposEnvio(QWidget* pai, const char* carimbo, const char* observacao, bool listas);
    void camposDestino(QWidget* pai, const char* carimbo, bool listas);
    // A list of fixed entries (texts in UTF-8), emptied first, with one of them chosen.
    static void listaFixa(plataforma::ui::Combo& lista, std::initializer_list<const char*> entradas,
                          const char* escolhida);

private:
    // The rows each grid was last filled with, as they add themselves to a sheet.
    std::map<const QObject*, std::function<void(FolhaRmr&)>> linhasGuardadas_;
};

// The check of a confirmed reversal, on every reversing screen: a reason chosen in the list (none:
// the list becomes the first control in the tab order), a reason with its code (TEM_CODIGO; else
// the focus goes to the list) and a justification (else the focus goes to it), each missing one
// with its message. True when all three are there.
bool CONSISTIR_ESTORNO(plataforma::ui::Form& tela, plataforma::ui::Combo& MOTIVO, bool TEM_CODIGO,
                       plataforma::ui::CaixaTexto& JUSTIFICATIVA);

}  // namespace receiving
