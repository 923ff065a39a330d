#pragma once
// What the two service-invoice detail screens (the own NFS-e, form 467, and the supplier's,
// form 468) share: the command buttons, the status frame with the state labels, the main tab
// strip and the invoice's three pages (TABNOTASERV: "NFSe", "Descrição do Serviço",
// "VL.Serviço") with their frames, the issuer and addressee frame, and the filling of the
// labels, combo texts and description box from a record's texts.

#include "fiscal/nfe_proprio_saida.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <map>

namespace fiscal_detail {

class TelaDetalheNfse : public plataforma::ui::Form {
    Q_OBJECT
public:
    // A label of the screen by name.
    plataforma::ui::Rotulo* rotulo(const QString& nome) const;

    plataforma::ui::Abas *TABGERAL, *TABNOTASERV;
    plataforma::ui::Botao *BTCANCELAR, *BtSair, *BTDANFE, *BTXML, *BTPDF, *BTEMITENTE, *BTDESTINATARIO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Combo *CMBTIPO_RPS, *CMBNATUREZANFSE;
    plataforma::ui::CaixaTextoMultilinha* TXTDESCRICAO_SERVICO;
    plataforma::ui::Rotulo *LBLPROCESSO, *LBLPSE, *LBLPRC, *LBLCFS, *LBLFORMULARIO;
    std::map<QString, plataforma::ui::Moldura*> molduras;

protected:
    explicit TelaDetalheNfse(const QString& nome);

    // A frame under its name and caption.
    plataforma::ui::Moldura* moldura(const char* nome, QWidget* pai, int x, int y, int l, int a, const char* legenda);
    // Field labels (or display combos, for a CMB name) under their captions, `colunas` to a row,
    // from `topo` down; a caption label is named LBLM and the field's name after its prefix.
    void campos(QWidget* pai, int topo, std::initializer_list<std::pair<const char*, const char*>> lista,
                int colunas = 3);
    void ocultos(QWidget* pai, std::initializer_list<const char*> nomes);
    // The buttons, the status frame and TABGERAL with these pages; the issuer and addressee frame
    // on page `paginaDestinatario`; the invoice's three pages on a strip on page 0. The supplier's
    // invoice also has its ISS retention combo and options and the IRPJ and INSS rates.
    void criarMoldura(const QStringList& paginas, int paginaDestinatario, bool terceiro);

    QString texto(const char* nome) const;
    void mostrar(const char* moldura);
    void ocultar(std::initializer_list<const char*> nomes);
    // Writes the record's texts into the controls of those names.
    void preencher(const fiscal::RotulosNFe& rotulos);
    // The caption of a label of the fiscal document search; empty when the search is not loaded.
    static QString daBusca(const char* rotulo);

    static constexpr int LP = 11685, AP = 5775;  // TABGERAL
    static constexpr int LF = 11400, AF = 5280;  // a frame on one of its pages
    static constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page
};

}  // namespace fiscal_detail
