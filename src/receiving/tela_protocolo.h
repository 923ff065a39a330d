#pragma once
// What the protocol screens of the receiving area share: controls created from tables of
// member, name, geometry (twips) and caption; hidden state labels by name; and the stamp of a
// step done now.

#include "exibicao_rmr.h"
#include "folhas_rmr.h"
#include "listas_rmr.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace receiving {

class TelaProtocolo : public plataforma::ui::Form {
    Q_OBJECT
public:
    explicit TelaProtocolo(const QString& nomeTela) : Form(nomeTela) {}
    // Rows written into a grid laid out with its title row, each counted; the first one current.
    static void preencherLinhas(plataforma::ui::Grade& grade, const std::vector<QStringList>& linhas, long long& contador);

protected:
    // One control of a frame's table: its member (or none), name, geometry in twips, caption.
    template <class T> struct Def {
        T** membro;
        const char* nome;
        int x, y, w, h;
        const char* legenda = nullptr;
    };
    template <class T> void tabela(QWidget* pai, std::initializer_list<Def<T>> defs)
    {
        for (const Def<T>& d : defs) {
            T* c = this->template criar<T>(QString::fromLatin1(d.nome), d.x, d.y, d.w, d.h, pai);
            if (d.legenda) legendar(c, d.legenda);
            if (d.membro) *d.membro = c;
        }
    }
    // Hidden state labels.
    void ocultos(QWidget* pai, std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> defs);

    // The stamp of a step done now: the user's name, " - ", today "dd/mm/yyyy", " - ", the time.
    static QString carimbo();
    // The department chosen in `departamento` (not empty): its code in `cDepto` ("0" when no
    // department has that name) and its active sectors listed in `setor`, enabled.
    static void escolherDepartamento(plataforma::ui::Combo& departamento, plataforma::ui::Combo& setor,
                                     plataforma::ui::Rotulo& cDepto);
    // A grid laid out afresh: cleared, one title row, the columns' titles (UTF-8), widths and alignments.
    struct ColunaGrade {
        const char* titulo;
        int largura;
        int alinhamento;
    };
    static void ajustarColunas(plataforma::ui::Grade& grade, std::initializer_list<ColunaGrade> colunas);
    // The item grid of a protocol or sending: its fourteen columns, the stock item's key for the
    // stock types (5, 8, 12), else the service order. The dispatch maintenance's (`manutencao`)
    // heads the column "IDPROD" for type 12 only and the part numbers "PARTNUMBER".
    static void ajustarItensRmr(plataforma::ui::Grade& grade, const QString& IDtRMR, bool manutencao = false);
    // A protocol or sending list in GRIDDADOS's layout: its rows counted and the count in
    // LBLITENSELECIONADOS; "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" and the count hidden
    // when it is empty. The receipt list's layout.
    void preencherListaRmr(plataforma::ui::Grade& grade, const ListaRmr& lista, long long& contador);
    static void ajustarListaProtocolos(plataforma::ui::Grade& grade);
    // The stock relation grid: its layout, and the rows of the stock book of the protocol shown
    // (LBLRMR) by its purchase type (LBLTE); the count in LBLITENSELECIONADOS and the print
    // button BTIMPRELEST offered when there are rows.
    static void ajustarRelacaoEstoque(plataforma::ui::Grade& grade);
    void carregarRelacaoEstoque(plataforma::ui::Grade& grade, long long& contador, bool somenteAtivas = false);
    // A protocol or sending number typed: a whole number that fits the stored keys, else nothing.
    static std::optional<long long> numeroDigitado(const QString& texto);
    // Captions written into the controls of the same names.
    void mostrarLegendas(const Legendas& legendas);
    // The issuer and recipient of the entry document of the protocol shown (its labels LBLIDtRS,
    // LBLCRS, LBLIDF_EM); "NAO HA DADOS NA TABELA !" when the party is not registered.
    void mostrarEmitenteDestinatario(long long& tipoCadastro);
    // The goods return of the protocol shown (LBLRMR).
    void mostrarDevMerc();
    // What a sheet prints of the screen as it stands, with the rows of the grid given.
    FolhaRmr folha(const plataforma::ui::Grade& grade) const;
    // The workstation's report printer made current (when it has one).
    static void impressoraDeRelatorio();
    // A list of fixed entries (texts in UTF-8), emptied first, with one of them chosen.
    static void listaFixa(plataforma::ui::Combo& lista, std::initializer_list<const char*> entradas, const char* escolhida);

private:
    static void legendar(QLabel* c, const char* t);
    static void legendar(QAbstractButton* c, const char* t);
    static void legendar(QGroupBox* c, const char* t);
    static void legendar(QWidget*, const char*) {}
};

}  // namespace receiving
